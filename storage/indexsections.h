#pragma once

// The sheet reader's index of section names: open addressing with linear
// probing over one array of 32-bit slots, sized once for the file. A slot
// holds a section's place in the text (plus one; 0 is a free slot), so the
// index costs 4 bytes a slot and nothing else; the names themselves are
// compared by the caller, in the text. Any number of slots may be asked
// for: a hash maps to a slot by multiplication, not by masking.

#include <QtGlobal>
#include <vector>

class IndexSections {
public:
    // An empty table of `cases` slots (at least 2); what it held is dropped.
    void dimensionne(qsizetype cases);
    qsizetype octets() const { return qsizetype(cases_.capacity() * sizeof(quint32)); }
    size_t nombre() const { return nombre_; } // the values stored

    // The value stored for this hash whose name memeNom(valeur) accepts, or -1.
    template <typename F> qint64 trouve(quint64 empreinte, F&& memeNom) const {
        if (cases_.empty())
            return -1;
        for (size_t i = premiere(empreinte);; i = i + 1 == cases_.size() ? 0 : i + 1) {
            const quint32 c = cases_[i];
            if (c == 0)
                return -1;
            if (memeNom(c - 1))
                return c - 1;
        }
    }

    // Calls f(valeur) for every value stored, in no order.
    template <typename F> void pourChaque(F&& f) const {
        for (const quint32 c : cases_)
            if (c != 0)
                f(c - 1);
    }

    // Adds a value whose name is not in the table yet. Refused (false) when
    // the table is fifteen sixteenths full, or for a value of 2^32 - 1.
    bool ajoute(quint64 empreinte, quint32 valeur);

private:
    size_t premiere(quint64 empreinte) const {
        const quint32 h = quint32(empreinte >> 32);
        return size_t((quint64(h) * cases_.size()) >> 32);
    }

    std::vector<quint32> cases_;
    size_t nombre_ = 0;
};
