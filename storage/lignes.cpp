#include "storage/lignes.h"

#include <QHashFunctions>
#include <limits>
#include <utility>

namespace {

char16_t minusculeAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// A section name's hash, without ASCII case: FNV-1a over the lowered
// characters, started from the process's hash seed so that a file cannot be
// made of names that all fall in the same slots.
quint64 empreinteNom(QStringView nom) {
    static const quint64 graine = quint64(size_t(QHashSeed::globalSeed()));
    quint64 h = 14695981039346656037ULL ^ graine;
    for (QChar c : nom) {
        h ^= minusculeAscii(c.unicode());
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

bool egalSansCasse(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (minusculeAscii(a[i].unicode()) != minusculeAscii(b[i].unicode()))
            return false;
    return true;
}

void LignesFeuille::prendsTexte(QString texte, qsizetype lignes, qsizetype sections) {
    texte_ = std::move(texte);
    lignes_.reserve(size_t(std::max<qsizetype>(lignes, 0)));
    // The index grows with the names that differ: a file of one repeated
    // header reserves nothing for it.
    sections_.reserve(size_t(std::max<qsizetype>(sections, 0)));
}

void LignesFeuille::ouvreSection(QStringView nomLu) {
    fermeSection();
    // The text of a QString never passes 2^31 characters: every offset fits.
    Section s;
    s.premiere = quint32(lignes_.size());
    s.nom = quint32(nomLu.data() - QStringView(texte_).data());
    s.longNom = qint32(nomLu.size());
    const qsizetype courante = qsizetype(sections_.size());
    sections_.push_back(s);
    ouverte_ = courante;
    // A repeated section stays in the file; readers and writers use the first.
    const quint64 empreinte = empreinteNom(nomLu);
    if (indexSection(nomLu, empreinte) < 0)
        index_.ajoute(empreinte, courante);
    else
        sections_.back().compte |= Section::bitDoublon;
}

void LignesFeuille::ajouteLigne(qsizetype debutCle, qsizetype longCle, qsizetype debutValeur,
                                qsizetype longValeur, bool commentaire) {
    Ligne l;
    if (debutCle > qsizetype(std::numeric_limits<quint32>::max()) ||
        debutValeur + longValeur - debutCle > std::numeric_limits<qint32>::max()) {
        // Too far or too long for the compact form: its own strings.
        l.metsAPart(propres_.size());
        propres_.push_back(Propre{QStringView(texte_).mid(debutCle, longCle).toString(),
                                  QStringView(texte_).mid(debutValeur, longValeur).toString()});
    } else {
        l.debut = quint32(debutCle);
        l.longCle = qint32(longCle);
        l.decalValeur = qint32(debutValeur - debutCle);
        l.longValeur = qint32(longValeur);
    }
    if (commentaire)
        l.longCle = Ligne::marqueCommentaire;
    lignes_.push_back(l);
}

void LignesFeuille::fermeSection() {
    if (ouverte_ >= 0) {
        Section& s = sections_[size_t(ouverte_)];
        s.compte = (s.compte & Section::bitDoublon) | quint32(lignes_.size() - s.premiere);
    }
    ouverte_ = -1;
}

qsizetype LignesFeuille::indexSection(QStringView n) const {
    return indexSection(n, empreinteNom(n));
}

qsizetype LignesFeuille::indexSection(QStringView n, quint64 empreinte) const {
    return index_.trouve(empreinte,
                         [&](qsizetype i) { return egalSansCasse(nom(sections_[size_t(i)]), n); });
}

qsizetype LignesFeuille::sectionApres(qsizetype precedente, QStringView n) const {
    // The slots of the index are far apart in memory on a large sheet.
    if (precedente >= 0 && precedente + 1 < qsizetype(sections_.size())) {
        const Section& suivante = sections_[size_t(precedente + 1)];
        if (!suivante.doublon() && egalSansCasse(nom(suivante), n))
            return precedente + 1;
    }
    return indexSection(n);
}

const LignesFeuille::Ligne* LignesFeuille::ligneDeCle(qsizetype i, QStringView c) const {
    const auto accepte = [&](const Ligne& l) {
        return !l.commentaire() && !l.effacee() && egalSansCasse(cle(l), c);
    };
    const Section& s = sections_[size_t(i)];
    for (size_t k = s.premiere; k < size_t(s.premiere) + s.nombre(); ++k)
        if (accepte(lignes_[k]))
            return &lignes_[k];
    if (const std::vector<Ligne>* a = ajoutees(i))
        for (const Ligne& l : *a)
            if (accepte(l))
                return &l;
    return nullptr;
}

LignesFeuille::Ligne* LignesFeuille::ligneDeCle(qsizetype i, QStringView c) {
    return const_cast<Ligne*>(std::as_const(*this).ligneDeCle(i, c));
}

std::optional<QStringView> LignesFeuille::valeur(qsizetype section, QStringView c) const {
    if (section < 0)
        return std::nullopt;
    const Ligne* l = ligneDeCle(section, c);
    if (!l)
        return std::nullopt;
    return valeur(*l);
}

void LignesFeuille::ecrit(const QString& section, const QString& c, const QString& v) {
    qsizetype i = indexSection(section);
    if (i < 0) {
        nomsPropres_.push_back(section);
        Section s;
        s.nom = quint32(nomsPropres_.size() - 1);
        s.longNom = -1;
        s.premiere = quint32(lignes_.size());
        i = qsizetype(sections_.size());
        index_.ajoute(empreinteNom(section), i);
        sections_.push_back(s);
    }
    if (Ligne* l = ligneDeCle(i, c)) {
        if (l->aPart()) {
            propres_[l->propre()].valeur = v;
        } else {
            // The key is read while the line still views the text.
            Propre propre{cle(*l).toString(), v};
            l->metsAPart(propres_.size());
            propres_.push_back(std::move(propre));
        }
        return;
    }
    Ligne l;
    l.metsAPart(propres_.size());
    propres_.push_back(Propre{c, v});
    ajoutees_[quint32(i)].push_back(l);
}

void LignesFeuille::efface(QStringView section, QStringView c) {
    const qsizetype i = indexSection(section);
    if (i < 0)
        return;
    while (Ligne* l = ligneDeCle(i, c))
        l->longCle = Ligne::marqueEffacee;
}
