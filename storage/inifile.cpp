#include "storage/inifile.h"

#include "core/entiers.h"
#include "storage/dateheure.h"
#include "storage/indexsections.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Blanks and control characters, as the sheet's readers strip them.
bool estBlanc(QChar c) {
    return c.unicode() <= 0x20;
}

QStringView sansBlancs(QStringView t) {
    qsizetype debut = 0;
    qsizetype fin = t.size();
    while (debut < fin && estBlanc(t[debut]))
        ++debut;
    while (fin > debut && estBlanc(t[fin - 1]))
        --fin;
    return t.mid(debut, fin - debut);
}

char16_t minusculeAscii(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

bool egalAscii(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (minusculeAscii(a[i].unicode()) != minusculeAscii(b[i].unicode()))
            return false;
    return true;
}

// A value never carries a line break into the file: each CR or LF becomes a blank.
QString surUneLigne(const QString& texte) {
    QString r = texte;
    for (QChar& c : r)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return r;
}

bool contientSautDeLigne(const QString& texte) {
    return texte.contains(u'\r') || texte.contains(u'\n');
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

// The value as read: quotes around it stripped.
QStringView sansGuillemets(QStringView v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == u'"' || v.front() == u'\''))
        return v.mid(1, v.size() - 2);
    return v;
}

// The common stored integers (sign, at most nine digits) read in place; any
// other text goes to the general reader.
std::optional<qint32> entierStocke(QStringView t) {
    qsizetype i = 0;
    bool negatif = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negatif = t.front() == u'-';
        i = 1;
    }
    const qsizetype chiffres = t.size() - i;
    if (chiffres >= 1 && chiffres <= 9) {
        qint32 v = 0;
        for (; i < t.size(); ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return lisEntierStocke(t);
            v = v * 10 + qint32(c - u'0');
        }
        return negatif ? -v : v;
    }
    return lisEntierStocke(t);
}

} // namespace

// The decoded file is kept whole; lines, keys, values and section names are
// views into it, so a parse makes no string per line. A value written later,
// or a line too long for the compact form, is held in its own strings.
struct IniFile::Contenu {
    // 16 bytes a line: a sheet of 100,000 games has some three million.
    struct Ligne {
        quint32 debut = 0;      // start of the key (of the text, for a comment) in texte;
                                // for a line held apart, its index in propres
        qint32 longCle = 0;     // -1 for a comment
        qint32 decalValeur = 0; // start of the value, from debut; -1 for a line held apart
        qint32 longValeur = 0;
        bool commentaire() const { return longCle < 0; }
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
    struct Section {
        qsizetype nom = 0; // start of the name in texte
        qint32 longNom = 0;
        qint32 nomPropre = -1;  // index in nomsPropres for a section written later
        qsizetype premiere = 0; // the section's lines as parsed: lignes[premiere, +nombre)
        qsizetype nombre = 0;
        std::vector<Ligne> ajoutees; // keys written after the parse, in order
        bool doublon = false;        // an earlier section has the same name
    };

    QString chemin;
    bool existait = false;
    QString erreur;
    std::optional<QStringConverter::Encoding> bom; // the file began with this mark
    QStringList preambule;                         // comments before the first section
    QString texte;                                 // the decoded file, unchanged after the parse
    std::vector<Ligne> lignes;
    std::vector<Propre> propres;
    std::deque<QString> nomsPropres; // names of sections written later
    std::vector<Section> sections;
    IndexSections index; // name -> first section of that name
    Ecrivain ecrivain;

    void analyse();
    QStringView vueTexte(qsizetype debut, qint32 longueur) const {
        return QStringView(texte).mid(debut, longueur);
    }
    QStringView cle(const Ligne& l) const {
        if (l.aPart())
            return propres[l.propre()].cle;
        return l.commentaire() ? QStringView() : vueTexte(l.debut, l.longCle);
    }
    QStringView valeur(const Ligne& l) const {
        return l.aPart() ? QStringView(propres[l.propre()].valeur)
                         : vueTexte(qsizetype(l.debut) + l.decalValeur, l.longValeur);
    }
    QStringView nom(const Section& s) const {
        return s.nomPropre >= 0 ? QStringView(nomsPropres[size_t(s.nomPropre)])
                                : vueTexte(s.nom, s.longNom);
    }
    // A line of views, or of its own strings when it is too long for them.
    Ligne nouvelleLigne(qsizetype debutCle, qsizetype longCle, qsizetype debutValeur,
                        qsizetype longValeur, bool commentaire) {
        Ligne l;
        if (debutCle > qsizetype(std::numeric_limits<quint32>::max()) ||
            debutValeur + longValeur - debutCle > std::numeric_limits<qint32>::max()) {
            l.metsAPart(propres.size());
            propres.push_back(Propre{QStringView(texte).mid(debutCle, longCle).toString(),
                                     QStringView(texte).mid(debutValeur, longValeur).toString()});
        } else {
            l.debut = quint32(debutCle);
            l.longCle = qint32(longCle);
            l.decalValeur = qint32(debutValeur - debutCle);
            l.longValeur = qint32(longValeur);
        }
        if (commentaire)
            l.longCle = -1;
        return l;
    }
    qsizetype indexSection(QStringView n) const { return indexSection(n, empreinteNom(n)); }
    qsizetype indexSection(QStringView n, quint64 empreinte) const {
        return index.trouve(empreinte,
                            [&](qsizetype i) { return egalAscii(nom(sections[size_t(i)]), n); });
    }
    Section& sectionPourEcrire(const QString& n) {
        const qsizetype i = indexSection(n);
        if (i >= 0)
            return sections[size_t(i)];
        nomsPropres.push_back(n);
        Section s;
        s.nomPropre = qint32(nomsPropres.size() - 1);
        s.premiere = qsizetype(lignes.size());
        index.ajoute(empreinteNom(n), qsizetype(sections.size()));
        sections.push_back(std::move(s));
        return sections.back();
    }
    template <typename F> const Ligne* trouve(const Section& s, F&& accepte) const {
        for (qsizetype i = s.premiere; i < s.premiere + s.nombre; ++i)
            if (accepte(lignes[size_t(i)]))
                return &lignes[size_t(i)];
        for (const Ligne& l : s.ajoutees)
            if (accepte(l))
                return &l;
        return nullptr;
    }
    const Ligne* ligne(qsizetype iSection, QStringView c) const {
        if (iSection < 0)
            return nullptr;
        return trouve(sections[size_t(iSection)],
                      [&](const Ligne& l) { return !l.commentaire() && egalAscii(cle(l), c); });
    }
};

void IniFile::Contenu::analyse() {
    qsizetype courante = -1;
    const char16_t* const t = reinterpret_cast<const char16_t*>(texte.constData());
    const qsizetype n = texte.size();
    const auto finDeSection = [&] {
        if (courante >= 0)
            sections[size_t(courante)].nombre =
                qsizetype(lignes.size()) - sections[size_t(courante)].premiere;
    };
    qsizetype debut = 0;
    while (debut <= n) {
        // A line ends at CR LF, LF or a lone CR.
        qsizetype fin = debut;
        while (fin < n && t[fin] != u'\n' && t[fin] != u'\r')
            ++fin;
        // Blanks and control characters stripped at both ends.
        qsizetype a = debut;
        qsizetype b = fin;
        while (a < b && t[a] <= 0x20)
            ++a;
        while (b > a && t[b - 1] <= 0x20)
            --b;
        if (fin < n && t[fin] == u'\r' && fin + 1 < n && t[fin + 1] == u'\n')
            ++fin;
        debut = fin + 1;
        if (a == b)
            continue;
        if (t[a] == u';') {
            if (courante >= 0)
                lignes.push_back(nouvelleLigne(a, 0, a, b - a, true));
            else
                preambule << QStringView(texte).mid(a, b - a).toString();
            continue;
        }
        if (t[a] == u'[' && t[b - 1] == u']' && b - a >= 2) {
            finDeSection();
            const QStringView nomLu = sansBlancs(QStringView(texte).mid(a + 1, b - a - 2));
            Section s;
            s.premiere = qsizetype(lignes.size());
            if (nomLu.size() > std::numeric_limits<qint32>::max()) {
                nomsPropres.push_back(nomLu.toString());
                s.nomPropre = qint32(nomsPropres.size() - 1);
            } else {
                s.nom = nomLu.data() - QStringView(texte).data();
                s.longNom = qint32(nomLu.size());
            }
            courante = qsizetype(sections.size());
            sections.push_back(std::move(s));
            // A repeated section stays in the file; readers and writers use the first.
            const QStringView lu = nom(sections.back());
            const quint64 empreinte = empreinteNom(lu);
            if (indexSection(lu, empreinte) < 0)
                index.ajoute(empreinte, courante);
            else
                sections.back().doublon = true;
            continue;
        }
        if (courante < 0)
            continue; // not a comment, before the first section: dropped
        qsizetype egal = a;
        while (egal < b && t[egal] != u'=')
            ++egal;
        if (egal == b) {
            lignes.push_back(nouvelleLigne(a, 0, a, b - a, false));
            continue;
        }
        qsizetype finCle = egal;
        while (finCle > a && t[finCle - 1] <= 0x20)
            --finCle;
        qsizetype debutValeur = egal + 1;
        while (debutValeur < b && t[debutValeur] <= 0x20)
            ++debutValeur;
        lignes.push_back(nouvelleLigne(a, finCle - a, debutValeur, b - debutValeur, false));
    }
    finDeSection();
}

IniFile::IniFile(const QString& chemin) : d(std::make_unique<Contenu>()) {
    d->chemin = chemin;
    QFile f(chemin);
    d->existait = !chemin.isEmpty() && f.exists();
    if (!d->existait)
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        d->erreur =
            QCoreApplication::translate("IniFile", "Impossible de lire le fichier « %1 » : %2. "
                                                   "Vérifiez que vous avez le droit de le lire.")
                .arg(QDir::toNativeSeparators(chemin), f.errorString());
        return;
    }
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        d->erreur =
            QCoreApplication::translate("IniFile", "Impossible de lire le fichier « %1 » : %2. "
                                                   "Vérifiez que vous avez le droit de le lire.")
                .arg(QDir::toNativeSeparators(chemin), f.errorString());
        return;
    }
    // Only a byte-order mark changes the encoding; without one the file is UTF-8.
    const auto marque = QStringConverter::encodingForData(octets);
    QStringConverter::Encoding encodage = QStringConverter::Utf8;
    if (marque) {
        d->bom = *marque;
        encodage = *marque;
    }
    QStringDecoder decodeur(encodage); // drops the mark itself
    d->texte = decodeur(octets);
    // Room for every line at once, and in the index for every section (each
    // header holds a bracket of each kind), counted in one pass over the bytes.
    qsizetype fins = 0;
    qsizetype ouvrants = 0;
    qsizetype fermants = 0;
    for (const char c : octets) {
        fins += c == '\n';
        ouvrants += c == '[';
        fermants += c == ']';
    }
    if (fins == 0)
        fins = std::count(octets.cbegin(), octets.cend(), '\r');
    d->lignes.reserve(size_t(fins) + 1);
    d->index.reserve(std::min({ouvrants, fermants, fins + 1}));
    d->analyse();
}

IniFile::~IniFile() = default;

const QString& IniFile::chemin() const {
    return d->chemin;
}

bool IniFile::existait() const {
    return d->existait;
}

QString IniFile::erreur() const {
    return d->erreur;
}

IniFile::SectionLue IniFile::section(QStringView nom) const {
    SectionLue s;
    s.d_ = d.get();
    s.i_ = d->indexSection(nom);
    return s;
}

IniFile::SectionLue IniFile::section(QStringView nom, const SectionLue& precedente) const {
    // The file's next section is the one sought when games are read in file
    // order: no probe of the index, whose slots are far apart in memory on a
    // large sheet.
    if (precedente.d_ == d.get() && precedente.i_ >= 0 &&
        precedente.i_ + 1 < qsizetype(d->sections.size())) {
        const Contenu::Section& suivante = d->sections[size_t(precedente.i_ + 1)];
        if (!suivante.doublon && egalAscii(d->nom(suivante), nom)) {
            SectionLue s;
            s.d_ = d.get();
            s.i_ = precedente.i_ + 1;
            return s;
        }
    }
    return section(nom);
}

std::optional<QStringView> IniFile::SectionLue::vue(QStringView cle) const {
    const Contenu::Ligne* l = d_ != nullptr ? d_->ligne(i_, cle) : nullptr;
    if (!l)
        return std::nullopt;
    return sansGuillemets(d_->valeur(*l));
}

QString IniFile::SectionLue::litTexte(QStringView cle, const QString& defaut) const {
    const auto v = vue(cle);
    return v ? v->toString() : defaut;
}

qint32 IniFile::SectionLue::litEntier(QStringView cle, qint32 defaut) const {
    const auto v = vue(cle);
    return v ? entierStocke(*v).value_or(defaut) : defaut;
}

bool IniFile::SectionLue::litBooleen(QStringView cle, bool defaut) const {
    const auto v = vue(cle);
    if (!v || v->isEmpty())
        return defaut;
    return v->front() == u'1';
}

bool IniFile::sectionExiste(const QString& section) const {
    return d->indexSection(section) >= 0;
}

QString IniFile::litTexte(const QString& section, const QString& cle, const QString& defaut) const {
    return this->section(section).litTexte(cle, defaut);
}

qint32 IniFile::litEntier(const QString& section, const QString& cle, qint32 defaut) const {
    return this->section(section).litEntier(cle, defaut);
}

bool IniFile::litBooleen(const QString& section, const QString& cle, bool defaut) const {
    return this->section(section).litBooleen(cle, defaut);
}

QDateTime IniFile::litDateHeure(const QString& section, const QString& cle,
                                const QDateTime& defaut) const {
    const auto v = this->section(section).vue(cle);
    if (!v)
        return defaut;
    return lisDateHeure(v->toString(), defaut);
}

void IniFile::ecritTexte(const QString& section, const QString& cle, const QString& valeur) {
    // A name that would read back differently (or as another line) is not written.
    if (section.isEmpty() || cle.isEmpty() || contientSautDeLigne(section) ||
        contientSautDeLigne(cle) || cle.contains(u'=') || sansBlancs(cle) != cle ||
        sansBlancs(section) != section || cle.front() == u';' || cle.front() == u'[')
        return;
    Contenu::Section& s = d->sectionPourEcrire(section);
    const QString v = surUneLigne(valeur);
    const Contenu::Ligne* trouvee = d->trouve(
        s, [&](const Contenu::Ligne& l) { return !l.commentaire() && egalAscii(d->cle(l), cle); });
    if (trouvee) {
        auto& l = const_cast<Contenu::Ligne&>(*trouvee);
        if (l.aPart()) {
            d->propres[l.propre()].valeur = v;
        } else {
            // The key is read while the line still views the text.
            Contenu::Propre propre{d->cle(l).toString(), v};
            l.metsAPart(d->propres.size());
            d->propres.push_back(std::move(propre));
        }
        return;
    }
    Contenu::Ligne l;
    l.metsAPart(d->propres.size());
    d->propres.push_back(Contenu::Propre{cle, v});
    s.ajoutees.push_back(l);
}

void IniFile::ecritEntier(const QString& section, const QString& cle, qint32 valeur) {
    ecritTexte(section, cle, QString::number(valeur));
}

void IniFile::ecritBooleen(const QString& section, const QString& cle, bool valeur) {
    ecritTexte(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::ecritDateHeure(const QString& section, const QString& cle, const QDateTime& valeur) {
    ecritTexte(section, cle, texteDateHeure(valeur));
}

QByteArray IniFile::octets() const {
    QString texte;
    texte.reserve(d->texte.size() + 4096);
    const QLatin1String fin("\r\n");
    for (const QString& c : d->preambule)
        texte.append(c).append(fin);
    if (!d->preambule.isEmpty() && !d->sections.empty())
        texte.append(fin);
    bool premiere = true;
    const auto ecrisLigne = [&](const Contenu::Ligne& l) {
        if (!l.commentaire())
            texte.append(d->cle(l)).append(u'=');
        texte.append(d->valeur(l)).append(fin);
    };
    for (const Contenu::Section& s : d->sections) {
        if (!premiere)
            texte.append(fin);
        premiere = false;
        texte.append(u'[').append(d->nom(s)).append(u']').append(fin);
        for (qsizetype i = s.premiere; i < s.premiere + s.nombre; ++i)
            ecrisLigne(d->lignes[size_t(i)]);
        for (const Contenu::Ligne& l : s.ajoutees)
            ecrisLigne(l);
    }
    if (!d->bom)
        return texte.toUtf8();
    QStringEncoder encodeur(*d->bom, QStringConverter::Flag::WriteBom);
    return encodeur(texte);
}

QStringList IniFile::nomsSections() const {
    QStringList noms;
    noms.reserve(qsizetype(d->sections.size()));
    for (const Contenu::Section& s : d->sections)
        noms << d->nom(s).toString();
    return noms;
}

qsizetype IniFile::nombreSections() const {
    return qsizetype(d->sections.size());
}

QList<std::pair<QString, QString>> IniFile::lignesSection(qsizetype i) const {
    QList<std::pair<QString, QString>> lignes;
    if (i < 0 || size_t(i) >= d->sections.size())
        return lignes;
    const Contenu::Section& s = d->sections[size_t(i)];
    const auto ajoute = [&](const Contenu::Ligne& l) {
        if (!l.commentaire())
            lignes.append({d->cle(l).toString(), d->valeur(l).toString()});
    };
    for (qsizetype k = s.premiere; k < s.premiere + s.nombre; ++k)
        ajoute(d->lignes[size_t(k)]);
    for (const Contenu::Ligne& l : s.ajoutees)
        ajoute(l);
    return lignes;
}

void IniFile::remplaceEcrivain(Ecrivain ecrivain) {
    d->ecrivain = std::move(ecrivain);
}

bool IniFile::ecritAtomique(const QString& chemin, const QByteArray& octets, QString* raison) {
    QSaveFile f(chemin);
    // Unbuffered: commit() does not see a failed flush of the write buffer (a
    // full disk) and would rename a truncated file over the sheet.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(octets) != octets.size() ||
        !f.commit()) {
        if (raison)
            *raison = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool IniFile::enregistre(QString* erreur) {
    const QString nom = QDir::toNativeSeparators(d->chemin);
    if (!d->erreur.isEmpty()) {
        // Writing what we hold would replace a sheet we could not read.
        if (erreur)
            *erreur = d->erreur;
        return false;
    }
    QString raison;
    const bool ok = d->ecrivain ? d->ecrivain(d->chemin, octets(), &raison)
                                : ecritAtomique(d->chemin, octets(), &raison);
    if (!ok && erreur)
        *erreur =
            QCoreApplication::translate(
                "IniFile",
                "Impossible d'écrire le fichier « %1 » : %2. Le fichier n'a pas été modifié ; "
                "vérifiez le dossier, les droits d'écriture et la place libre sur le disque.")
                .arg(nom, raison);
    return ok;
}
