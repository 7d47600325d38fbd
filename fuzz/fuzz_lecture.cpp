// Any bytes as a score sheet: reading them never crashes, hangs or trips a
// sanitizer, and what was read, written back and read again gives the same
// sections, keys and values in the same order.

#include "storage/inifile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

void memeContenu(const IniFile& a, const IniFile& b) {
    const QStringList sa = a.nomsSections();
    if (sa != b.nomsSections())
        std::abort();
    for (qsizetype i = 0; i < sa.size(); ++i)
        if (a.lignesSection(i) != b.lignesSection(i))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Parsed in memory: the same parse as from a file, without the disk.
    const IniFile lu = IniFile::depuisOctets(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!lu.erreur().isEmpty())
        std::abort();
    // The readers' lookups over every name the file holds.
    const QStringList sections = lu.nomsSections();
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (!lu.sectionExiste(sections[i]))
            std::abort();
        for (const auto& [cle, valeur] : lu.lignesSection(i)) {
            (void)lu.litTexte(sections[i], cle, QString());
            (void)lu.litEntier(sections[i], cle, 0);
            (void)lu.litBooleen(sections[i], cle, true);
            (void)lu.litDateHeure(sections[i], cle, QDateTime());
        }
    }
    const QByteArray reecrit = lu.octets();
    const IniFile relu = IniFile::depuisOctets(reecrit);
    memeContenu(lu, relu);
    // Writing what was read again changes nothing more.
    if (relu.octets() != reecrit)
        std::abort();
    return 0;
}
