#pragma once

// The sheet's lines once parsed, kept compact: the decoded file is held whole
// and lines, keys, values and section names are views into it, so a parse
// makes no string per line. A value written later, or a line too long for the
// compact form, is held in its own strings. Section names are found through
// an index and compared without ASCII case; the first section of a name wins.
// The INI syntax itself (what a line is) is the reader's, in inifile.cpp.

#include "storage/indexsections.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

// Names as the sheet compares them: ASCII letters without case.
bool egalSansCasse(QStringView a, QStringView b);

class LignesFeuille {
public:
    // Takes the decoded file; the parse then adds views into it. Room is
    // made for `lignes` lines and `sections` sections at once.
    void prendsTexte(QString texte, qsizetype lignes, qsizetype sections);
    const QString& texte() const { return texte_; }

    // While parsing, in file order: a comment before the first section, a
    // section header (its name, a view into the text), then its lines.
    void ajoutePreambule(QStringView commentaire) { preambule_ << commentaire.toString(); }
    void ouvreSection(QStringView nom);
    bool sectionOuverte() const { return ouverte_ >= 0; }
    // A line of the open section; for a comment, only the value (its text) counts.
    void ajouteLigne(qsizetype debutCle, qsizetype longCle, qsizetype debutValeur,
                     qsizetype longValeur, bool commentaire);
    // Ends the parse's last section.
    void fermeSection();

    qsizetype nombreSections() const { return qsizetype(sections_.size()); }
    QStringView nomSection(qsizetype i) const { return nom(sections_[size_t(i)]); }
    const QStringList& preambule() const { return preambule_; }
    // The first section of that name, or -1.
    qsizetype indexSection(QStringView nom) const;
    // The section after `precedente` when it is the first of that name, else
    // the one the index gives: the same result, without probing the index
    // when a reader goes through the sections in file order.
    qsizetype sectionApres(qsizetype precedente, QStringView nom) const;
    // The value of a key as stored (quotes kept); nothing when it is missing.
    std::optional<QStringView> valeur(qsizetype section, QStringView cle) const;
    // Calls f(cle, valeur, commentaire) for each line of section i in order,
    // the lines written later last.
    template <typename F> void pourChaqueLigne(qsizetype i, F&& f) const {
        const Section& s = sections_[size_t(i)];
        for (size_t k = s.premiere; k < size_t(s.premiere) + s.nombre(); ++k)
            if (!lignes_[k].effacee())
                appelle(lignes_[k], f);
        if (const std::vector<Ligne>* a = ajoutees(i))
            for (const Ligne& l : *a)
                if (!l.effacee())
                    appelle(l, f);
    }

    // Sets a key's value (the first line of that key), adding the section or
    // the key at the end when missing. Names are taken as they are.
    void ecrit(const QString& section, const QString& cle, const QString& valeur);
    // Removes every line of that key from the section; a later write of the
    // key appends it at the section's end.
    void efface(QStringView section, QStringView cle);

private:
    // 16 bytes a line: a sheet of 100,000 games has some three million.
    struct Ligne {
        quint32 debut = 0;      // start of the key (of the text, for a comment) in texte_;
                                // for a line held apart, its index in propres_
        qint32 longCle = 0;     // -1 for a comment, -2 for an erased line
        qint32 decalValeur = 0; // start of the value, from debut; -1 for a line held apart
        qint32 longValeur = 0;
        static constexpr qint32 marqueCommentaire = -1;
        static constexpr qint32 marqueEffacee = -2;
        bool commentaire() const { return longCle == marqueCommentaire; }
        bool effacee() const { return longCle == marqueEffacee; }
        bool aPart() const { return decalValeur < 0; }
        size_t propre() const { return debut; }
        void metsAPart(size_t indice) {
            debut = quint32(indice);
            decalValeur = -1;
        }
    };
    static_assert(sizeof(Ligne) == 16);
    struct Propre {
        QString cle;
        QString valeur; // the comment's whole text for a comment
    };
    // 16 bytes a section: a crafted file of empty headers ("[]") costs a few
    // times its size, not tens.
    struct Section {
        quint32 nom = 0;      // start of the name in texte_, or its index in nomsPropres_
        qint32 longNom = -1;  // -1: the name is nomsPropres_[nom] (a section written later)
        quint32 premiere = 0; // the section's lines as parsed: lignes_[premiere, +nombre())
        quint32 compte = 0;   // the line count, and bitDoublon
        static constexpr quint32 bitDoublon = 0x80000000U;
        quint32 nombre() const { return compte & ~bitDoublon; }
        bool doublon() const { return (compte & bitDoublon) != 0; } // an earlier one has the name
    };
    static_assert(sizeof(Section) == 16);
    // Keys written after the parse, in order, for the few sections that have any.
    const std::vector<Ligne>* ajoutees(qsizetype i) const {
        const auto it = ajoutees_.find(quint32(i));
        return it == ajoutees_.end() ? nullptr : &it->second;
    }

    QStringView vueTexte(qsizetype debut, qint32 longueur) const {
        return QStringView(texte_).mid(debut, longueur);
    }
    QStringView cle(const Ligne& l) const {
        if (l.aPart())
            return propres_[l.propre()].cle;
        return l.longCle < 0 ? QStringView() : vueTexte(l.debut, l.longCle);
    }
    QStringView valeur(const Ligne& l) const {
        return l.aPart() ? QStringView(propres_[l.propre()].valeur)
                         : vueTexte(qsizetype(l.debut) + l.decalValeur, l.longValeur);
    }
    QStringView nom(const Section& s) const {
        return s.longNom < 0 ? QStringView(nomsPropres_[s.nom]) : vueTexte(s.nom, s.longNom);
    }
    template <typename F> void appelle(const Ligne& l, F& f) const {
        f(cle(l), valeur(l), l.commentaire());
    }
    qsizetype indexSection(QStringView n, quint64 empreinte) const;
    Ligne* ligneDeCle(qsizetype i, QStringView c);
    const Ligne* ligneDeCle(qsizetype i, QStringView c) const;

    QString texte_; // the decoded file, unchanged after the parse
    QStringList preambule_;
    std::vector<Ligne> lignes_;
    std::vector<Propre> propres_;
    std::deque<QString> nomsPropres_; // names of sections written later, or too long
    std::vector<Section> sections_;
    std::unordered_map<quint32, std::vector<Ligne>> ajoutees_; // by section
    IndexSections index_;                                      // name -> first section of that name
    qsizetype ouverte_ = -1;                                   // the section the parse is in
};
