#pragma once

// A command measured as a user meets it: a process of its own, from its start
// to its end, with the most memory it held. The measuring process stays small
// (no sheet in memory): a child starts as a copy of it, and the peak the
// system reports for the child counts that copy too.

#include <optional>
#include <string>
#include <vector>

struct Mesure {
    double secondes = 0; // the fastest wall time of the runs
    long memoireKo = 0;  // the largest peak resident memory of the runs, in kB
    // The least processor time (user and system) of the runs: on a machine
    // busy with other work, it moves less than the wall time.
    double secondesProcesseur = 0;
};

// Runs `commande` (a program's path, then its arguments) `fois` times after
// one run that warms the caches, its standard output thrown away and its
// errors shown. Nothing, with the reason in `erreur`, when it cannot start or
// ends with anything but status 0.
std::optional<Mesure> mesureCommande(const std::vector<std::string>& commande, int fois,
                                     std::string& erreur);

// The same for several commands run in turn, one run of each then the next
// round, so that other work on the machine weighs on each alike: the way to
// compare two builds of a program. A measure for each command, in order.
std::optional<std::vector<Mesure>>
mesureEnAlternance(const std::vector<std::vector<std::string>>& commandes, int fois,
                   std::string& erreur);

// The path of a program of that name found on PATH; empty when none is.
std::string trouveProgramme(const std::string& nom);
