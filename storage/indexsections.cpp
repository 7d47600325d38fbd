#include "storage/indexsections.h"

#include <algorithm>

namespace {

constexpr size_t capaciteMinimale = 16;

// The table is kept at most half full: a power of two at least twice n.
size_t capacitePour(size_t n) {
    size_t c = capaciteMinimale;
    while (c < 2 * n)
        c *= 2;
    return c;
}

} // namespace

void IndexSections::reserve(qsizetype n) {
    const size_t voulue = capacitePour(size_t(std::max<qsizetype>(n, 0)));
    if (voulue > cases_.size())
        redistribue(voulue);
}

void IndexSections::ajoute(quint64 empreinte, qsizetype section) {
    if (section < 0 || section >= qsizetype(0xFFFFFFFFU))
        return;
    if (2 * (nombre_ + 1) > cases_.size())
        redistribue(capacitePour(nombre_ + 1));
    const quint32 f = fragment(empreinte);
    const size_t masque = cases_.size() - 1;
    size_t i = f & masque;
    while (cases_[i] != 0)
        i = (i + 1) & masque;
    cases_[i] = (quint64(f) << 32) | quint64(section + 1);
    ++nombre_;
}

void IndexSections::redistribue(size_t capacite) {
    std::vector<quint64> anciennes(capacite, 0);
    anciennes.swap(cases_);
    const size_t masque = capacite - 1;
    for (const quint64 c : anciennes) {
        if (c == 0)
            continue;
        size_t i = quint32(c >> 32) & masque;
        while (cases_[i] != 0)
            i = (i + 1) & masque;
        cases_[i] = c;
    }
}
