#include "storage/indexsections.h"

#include <algorithm>

void IndexSections::dimensionne(qsizetype cases) {
    std::vector<quint32>().swap(cases_);
    cases_.assign(size_t(std::max<qsizetype>(cases, 2)), 0);
    nombre_ = 0;
}

bool IndexSections::ajoute(quint64 empreinte, quint32 valeur) {
    // A free slot always remains, so every probe ends.
    if (valeur == 0xFFFFFFFFU || cases_.empty() || 16 * (nombre_ + 1) > 15 * cases_.size())
        return false;
    size_t i = premiere(empreinte);
    while (cases_[i] != 0)
        i = i + 1 == cases_.size() ? 0 : i + 1;
    cases_[i] = valeur + 1;
    ++nombre_;
    return true;
}
