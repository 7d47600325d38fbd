#pragma once

// Which help page the Help button opens, without a window: the page of the
// interface's language when there is one, the French page otherwise; each
// looked for in the working folder's html/ first, then in the installed copy.

#include <QString>
#include <functional>

// The path of an installed file of the help (relatif: "quorvel.html",
// "en/quorvel.html"), empty when it is not installed.
using CopieInstallee = std::function<QString(const QString& relatif)>;

// The installed copy: among the system's data folders (quorvel/html/...),
// else under the program's own prefix (bin/../share/quorvel/html/...).
QString pageInstallee(const QString& relatif);

// True for a language name of 2 or 3 lower-case letters: only such a name
// may reach a path.
bool estNomDeLangue(const QString& langue);

struct PageAide {
    QString page;      // the page to open, empty when none was found
    QString locale;    // the French page in the working folder, for the message
    QString installee; // where the installed French page would be, for the message
};

// langue: the interface language ("fr", "en", ...); dossierTravail: the
// working folder.
PageAide cherchePageAide(const QString& langue, const QString& dossierTravail,
                         const CopieInstallee& installee = pageInstallee);
