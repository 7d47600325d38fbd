#pragma once

// Prints, after Google Benchmark's own lines, a table of every operation by
// sheet size: the time, its multiple of the floor (reading the file's bytes and
// finding its line ends) and the growth from 10,000 to 100,000 games; then the
// targets the figures are held to. With --benchmark_repetitions, each time is
// the fastest of the repetitions: on a shared machine other work only ever
// adds time, so the fastest repetition is the one closest to the operation's
// own cost.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>

// The three sheet sizes, in milliseconds, with the "min" statistic the table reads.
void taillesDeFeuille(benchmark::internal::Benchmark* b);

class RapportTableau final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // The time of an operation at a size, in nanoseconds, if it was run.
    std::optional<double> temps(const std::string& operation, long parties) const;
    void afficheCibles() const;

    // operation -> games -> nanoseconds per iteration
    std::map<std::string, std::map<long, double>> temps_;
    // operation -> sizes whose time is the fastest of repetitions
    std::map<std::string, std::set<long>> minimums_;
};
