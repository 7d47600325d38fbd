#include "storage/inifile.h"

#include "core/entiers.h"
#include "storage/dateheure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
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

QString cleAscii(QStringView nom) {
    QString r(nom.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < nom.size(); ++i)
        r[i] = QChar(minusculeAscii(nom[i].unicode()));
    return r;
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

} // namespace

struct IniFile::Contenu {
    struct Ligne {
        bool commentaire = false;
        QString cle;    // empty for a comment or a key-less line
        QString valeur; // the comment's whole text for a comment
    };
    struct Section {
        QString nom;
        std::vector<Ligne> lignes;
    };

    QString chemin;
    bool existait = false;
    QString erreur;
    std::optional<QStringConverter::Encoding> bom; // the file began with this mark
    QStringList preambule;                         // comments before the first section
    std::vector<Section> sections;
    QHash<QString, qsizetype> index; // ASCII-lowered name -> first section of that name
    Ecrivain ecrivain;

    void analyse(const QString& texte);
    const Section* section(const QString& nom) const {
        const auto it = index.constFind(cleAscii(nom));
        return it == index.constEnd() ? nullptr : &sections[size_t(*it)];
    }
    Section& sectionPourEcrire(const QString& nom) {
        const QString cle = cleAscii(nom);
        const auto it = index.constFind(cle);
        if (it != index.constEnd())
            return sections[size_t(*it)];
        index.insert(cle, qsizetype(sections.size()));
        sections.push_back(Section{nom, {}});
        return sections.back();
    }
    const Ligne* ligne(const QString& nomSection, const QString& cle) const {
        const Section* s = section(nomSection);
        if (!s)
            return nullptr;
        for (const Ligne& l : s->lignes)
            if (!l.commentaire && egalAscii(l.cle, cle))
                return &l;
        return nullptr;
    }
};

void IniFile::Contenu::analyse(const QString& texte) {
    Section* courante = nullptr;
    const QStringView tout(texte);
    qsizetype debut = 0;
    const qsizetype n = tout.size();
    while (debut <= n) {
        // A line ends at CR LF, LF or a lone CR.
        qsizetype fin = debut;
        while (fin < n && tout[fin] != u'\n' && tout[fin] != u'\r')
            ++fin;
        const QStringView ligne = sansBlancs(tout.mid(debut, fin - debut));
        if (fin < n && tout[fin] == u'\r' && fin + 1 < n && tout[fin + 1] == u'\n')
            ++fin;
        debut = fin + 1;
        if (ligne.isEmpty())
            continue;
        if (ligne.front() == u';') {
            if (courante)
                courante->lignes.push_back(Ligne{true, {}, ligne.toString()});
            else
                preambule << ligne.toString();
            continue;
        }
        if (ligne.front() == u'[' && ligne.back() == u']') {
            const QString nom = sansBlancs(ligne.mid(1, ligne.size() - 2)).toString();
            const QString cle = cleAscii(nom);
            // A repeated section stays in the file; readers and writers use the first.
            if (!index.contains(cle))
                index.insert(cle, qsizetype(sections.size()));
            sections.push_back(Section{nom, {}});
            courante = &sections.back();
            continue;
        }
        if (!courante)
            continue; // not a comment, before the first section: dropped
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal < 0)
            courante->lignes.push_back(Ligne{false, {}, ligne.toString()});
        else
            courante->lignes.push_back(Ligne{false, sansBlancs(ligne.left(egal)).toString(),
                                             sansBlancs(ligne.mid(egal + 1)).toString()});
    }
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
    const QString texte = decodeur(octets);
    d->analyse(texte);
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

bool IniFile::sectionExiste(const QString& section) const {
    return d->section(section) != nullptr;
}

QString IniFile::litTexte(const QString& section, const QString& cle, const QString& defaut) const {
    const Contenu::Ligne* l = d->ligne(section, cle);
    if (!l)
        return defaut;
    const QString& v = l->valeur;
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == u'"' || v.front() == u'\''))
        return v.mid(1, v.size() - 2);
    return v;
}

qint32 IniFile::litEntier(const QString& section, const QString& cle, qint32 defaut) const {
    const Contenu::Ligne* l = d->ligne(section, cle);
    if (!l)
        return defaut;
    return lisEntierStocke(litTexte(section, cle, QString())).value_or(defaut);
}

bool IniFile::litBooleen(const QString& section, const QString& cle, bool defaut) const {
    const QString v = litTexte(section, cle, QString());
    if (v.isEmpty())
        return defaut;
    return v.front() == u'1';
}

QDateTime IniFile::litDateHeure(const QString& section, const QString& cle,
                                const QDateTime& defaut) const {
    const Contenu::Ligne* l = d->ligne(section, cle);
    if (!l)
        return defaut;
    return lisDateHeure(litTexte(section, cle, QString()), defaut);
}

void IniFile::ecritTexte(const QString& section, const QString& cle, const QString& valeur) {
    // A name that would read back differently (or as another line) is not written.
    if (section.isEmpty() || cle.isEmpty() || contientSautDeLigne(section) ||
        contientSautDeLigne(cle) || cle.contains(u'=') || sansBlancs(cle) != cle ||
        sansBlancs(section) != section || cle.front() == u';' || cle.front() == u'[')
        return;
    Contenu::Section& s = d->sectionPourEcrire(section);
    const QString v = surUneLigne(valeur);
    for (Contenu::Ligne& l : s.lignes) {
        if (!l.commentaire && egalAscii(l.cle, cle)) {
            l.valeur = v;
            return;
        }
    }
    s.lignes.push_back(Contenu::Ligne{false, cle, v});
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
    const QLatin1String fin("\r\n");
    for (const QString& c : d->preambule)
        texte += c + fin;
    if (!d->preambule.isEmpty() && !d->sections.empty())
        texte += fin;
    bool premiere = true;
    for (const Contenu::Section& s : d->sections) {
        if (!premiere)
            texte += fin;
        premiere = false;
        texte += u'[' + s.nom + u']' + fin;
        for (const Contenu::Ligne& l : s.lignes) {
            if (l.commentaire)
                texte += l.valeur + fin;
            else
                texte += l.cle + u'=' + l.valeur + fin;
        }
    }
    if (!d->bom)
        return texte.toUtf8();
    QStringEncoder encodeur(*d->bom, QStringConverter::Flag::WriteBom);
    return encodeur(texte);
}

void IniFile::remplaceEcrivain(Ecrivain ecrivain) {
    d->ecrivain = std::move(ecrivain);
}

bool IniFile::ecritAtomique(const QString& chemin, const QByteArray& octets, QString* raison) {
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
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
