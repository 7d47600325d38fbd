#pragma once

// The sheet reader's index of section names: open addressing with linear
// probing over one compact array. Each slot holds 32 bits of the name's hash
// and the section's number, so a lookup in a sheet of 100,000 games touches
// one or two cache lines, and the names themselves are read only for a slot
// whose hash bits match. Comparing names is the caller's.

#include <QtGlobal>
#include <vector>

class IndexSections {
public:
    // Room for n sections without growing.
    void reserve(qsizetype n);

    // The section for this hash whose name memeNom(section) accepts, or -1.
    template <typename F> qsizetype trouve(quint64 empreinte, F&& memeNom) const {
        if (cases_.empty())
            return -1;
        const quint32 f = fragment(empreinte);
        const size_t masque = cases_.size() - 1;
        for (size_t i = f & masque; cases_[i] != 0; i = (i + 1) & masque) {
            const quint64 c = cases_[i];
            if (quint32(c >> 32) == f && memeNom(qsizetype(quint32(c)) - 1))
                return qsizetype(quint32(c)) - 1;
        }
        return -1;
    }

    // Adds a section whose name is not in the index yet. Past 2^32 - 2
    // sections (a file of many gigabytes) further sections are not indexed.
    void ajoute(quint64 empreinte, qsizetype section);

private:
    static quint32 fragment(quint64 empreinte) { return quint32(empreinte ^ (empreinte >> 32)); }
    void redistribue(size_t capacite);

    std::vector<quint64> cases_; // (hash bits << 32) | (section + 1); 0 is a free slot
    size_t nombre_ = 0;
};
