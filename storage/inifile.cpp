#include "storage/inifile.h"

#include "core/entiers.h"
#include "storage/dateheure.h"
#include "storage/lignes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

// What an opened sheet holds besides its lines.
struct IniFile::Contenu {
    QString chemin;
    bool existait = false;
    QString erreur;
    QString refusEcriture;
    std::optional<QStringConverter::Encoding> bom; // the file began with this mark
    LignesFeuille lignes;
    Ecrivain ecrivain;
};

namespace {

// The INI form: each line, its ends stripped of blanks and control
// characters, is a comment (";"), a section header ("[name]"), a key line
// ("key=value") or a line without a key; anything but a comment before the
// first section is dropped.
void analyse(LignesFeuille& lignes) {
    const QString& texte = lignes.texte();
    const char16_t* const t = reinterpret_cast<const char16_t*>(texte.constData());
    const qsizetype n = texte.size();
    qsizetype debut = 0;
    while (debut <= n) {
        // A line ends at CR LF, LF or a lone CR.
        qsizetype fin = debut;
        while (fin < n && t[fin] != u'\n' && t[fin] != u'\r')
            ++fin;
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
            if (lignes.sectionOuverte())
                lignes.ajouteLigne(a, 0, a, b - a, true);
            else
                lignes.ajoutePreambule(QStringView(texte).mid(a, b - a));
            continue;
        }
        if (t[a] == u'[' && t[b - 1] == u']' && b - a >= 2) {
            lignes.ouvreSection(sansBlancs(QStringView(texte).mid(a + 1, b - a - 2)));
            continue;
        }
        if (!lignes.sectionOuverte())
            continue; // not a comment, before the first section: dropped
        qsizetype egal = a;
        while (egal < b && t[egal] != u'=')
            ++egal;
        if (egal == b) {
            lignes.ajouteLigne(a, 0, a, b - a, false);
            continue;
        }
        qsizetype finCle = egal;
        while (finCle > a && t[finCle - 1] <= 0x20)
            --finCle;
        qsizetype debutValeur = egal + 1;
        while (debutValeur < b && t[debutValeur] <= 0x20)
            ++debutValeur;
        lignes.ajouteLigne(a, finCle - a, debutValeur, b - debutValeur, false);
    }
    lignes.fermeSection();
}

QString messageLecture(const QString& chemin, const QString& raison) {
    return QCoreApplication::translate("IniFile", "Impossible de lire le fichier « %1 » : %2. "
                                                  "Vérifiez que vous avez le droit de le lire.")
        .arg(QDir::toNativeSeparators(chemin), raison);
}

QString raisonSysteme(int erreur) {
    return QString::fromLocal8Bit(std::strerror(erreur));
}

} // namespace

FichierLu litFichierOrdinaire(const QString& chemin, qint64 tailleMax) {
    FichierLu r;
    const QByteArray nom = QFile::encodeName(chemin);
    const QString natif = QDir::toNativeSeparators(chemin);
    const auto pasOrdinaire = [&] {
        r.erreur = QCoreApplication::translate(
                       "IniFile", "« %1 » n'est pas un fichier ordinaire (c'est un dossier, un "
                                  "périphérique ou un tube) : Quorvel ne le lit pas.")
                       .arg(natif);
        return r;
    };
    const auto tropGrand = [&] {
        r.erreur = QCoreApplication::translate(
                       "IniFile", "Le fichier « %1 » est trop grand (plus de %2 Mo) pour être une "
                                  "feuille de marque : Quorvel ne le lit pas.")
                       .arg(natif)
                       .arg(tailleMax / (1024 * 1024));
        return r;
    };
    struct stat avant {};
    if (::stat(nom.constData(), &avant) != 0) {
        const int e = errno;
        // Nothing there, or a link to nothing: a sheet that the first write makes.
        if (e == ENOENT)
            return r;
        r.existe = true;
        r.erreur = messageLecture(chemin, raisonSysteme(e));
        return r;
    }
    r.existe = true;
    if (!S_ISREG(avant.st_mode))
        return pasOrdinaire();
    if (avant.st_size > tailleMax)
        return tropGrand();
    // Non-blocking: should the file have been swapped for a FIFO meanwhile,
    // opening it does not wait for a writer; it is then refused below.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.erreur = messageLecture(chemin, raisonSysteme(errno));
        return r;
    }
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    struct stat ouvert {};
    if (::fstat(fd, &ouvert) != 0) {
        r.erreur = messageLecture(chemin, raisonSysteme(errno));
        return r;
    }
    if (!S_ISREG(ouvert.st_mode))
        return pasOrdinaire();
    if (ouvert.st_size > tailleMax)
        return tropGrand();
    // The size read, then whatever was appended since, within the bound.
    r.octets.resize(qsizetype(ouvert.st_size));
    qsizetype lus = 0;
    for (;;) {
        if (lus == r.octets.size()) {
            if (lus > tailleMax) {
                r.octets = QByteArray();
                return tropGrand();
            }
            r.octets.resize(lus + std::min<qsizetype>(64 * 1024, tailleMax + 1 - lus));
        }
        const ssize_t k = ::read(fd, r.octets.data() + lus, size_t(r.octets.size() - lus));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            r.octets = QByteArray();
            r.erreur = messageLecture(chemin, raisonSysteme(e));
            return r;
        }
        if (k == 0)
            break;
        lus += k;
    }
    r.octets.truncate(lus);
    return r;
}

IniFile::IniFile(const QString& chemin) : IniFile(chemin, nullptr) {}

IniFile IniFile::depuisOctets(const QByteArray& octets, const QString& chemin) {
    return IniFile(chemin, &octets);
}

IniFile::IniFile(const QString& chemin, const QByteArray* octets) : d(std::make_unique<Contenu>()) {
    d->chemin = chemin;
    if (octets) {
        d->existait = true;
        lit(*octets);
        return;
    }
    if (chemin.isEmpty())
        return;
    FichierLu f = litFichierOrdinaire(chemin);
    d->existait = f.existe;
    if (!f.erreur.isEmpty()) {
        d->erreur = f.erreur;
        return;
    }
    if (f.existe)
        lit(std::move(f.octets));
}

void IniFile::lit(QByteArray octets) {
    // Only a byte-order mark changes the encoding; without one the file is UTF-8.
    const auto marque = QStringConverter::encodingForData(octets);
    QStringConverter::Encoding encodage = QStringConverter::Utf8;
    if (marque) {
        d->bom = *marque;
        encodage = *marque;
    }
    // Room for every line at once (a line ends at LF, CR LF or a lone CR), and
    // for every section (each header holds a bracket of each kind), counted
    // in one pass over the bytes: no vector grows to twice its need.
    qsizetype fins = 0;
    qsizetype ouvrants = 0;
    qsizetype fermants = 0;
    const char* const o = octets.constData();
    const qsizetype n = octets.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = o[i];
        fins += c == '\n' || (c == '\r' && (i + 1 == n || o[i + 1] != '\n'));
        ouvrants += c == '[';
        fermants += c == ']';
    }
    if (d->bom && *d->bom != QStringConverter::Utf8)
        fins = n;                      // another encoding: bytes are not characters; a bound
    QStringDecoder decodeur(encodage); // drops the mark itself
    QString texte = decodeur(octets);
    // Text that does not decode is shown with replacement characters, and
    // never written back: that would replace its own bytes in the file.
    if (decodeur.hasError())
        d->refusEcriture =
            QCoreApplication::translate(
                "IniFile",
                "Le fichier « %1 » n'est pas un texte UTF-8 : Quorvel peut le lire mais n'y écrit "
                "pas, pour ne pas abîmer ses caractères. Enregistrez-le en UTF-8 avec un éditeur "
                "de texte, puis recommencez.")
                .arg(QDir::toNativeSeparators(d->chemin));
    octets = QByteArray(); // the bytes are not kept beside their text
    d->lignes.prendsTexte(std::move(texte), fins + 1, std::min({ouvrants, fermants, fins + 1}));
    analyse(d->lignes);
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

QString IniFile::refusEcriture() const {
    return d->refusEcriture;
}

IniFile::SectionLue IniFile::section(QStringView nom) const {
    SectionLue s;
    s.d_ = &d->lignes;
    s.i_ = d->lignes.indexSection(nom);
    return s;
}

IniFile::SectionLue IniFile::section(QStringView nom, const SectionLue& precedente) const {
    SectionLue s;
    s.d_ = &d->lignes;
    s.i_ = d->lignes.sectionApres(precedente.d_ == &d->lignes ? precedente.i_ : -1, nom);
    return s;
}

std::optional<QStringView> IniFile::SectionLue::vue(QStringView cle) const {
    if (d_ == nullptr)
        return std::nullopt;
    const auto v = d_->valeur(i_, cle);
    if (!v)
        return std::nullopt;
    return sansGuillemets(*v);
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
    return d->lignes.indexSection(section) >= 0;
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
    d->lignes.ecrit(section, cle, surUneLigne(valeur));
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

void IniFile::effaceCle(const QString& section, const QString& cle) {
    d->lignes.efface(section, cle);
}

QByteArray IniFile::octets() const {
    const LignesFeuille& l = d->lignes;
    QString texte;
    texte.reserve(l.texte().size() + 4096);
    const QLatin1String fin("\r\n");
    for (const QString& c : l.preambule())
        texte.append(c).append(fin);
    if (!l.preambule().isEmpty() && l.nombreSections() > 0)
        texte.append(fin);
    for (qsizetype i = 0; i < l.nombreSections(); ++i) {
        if (i > 0)
            texte.append(fin);
        texte.append(u'[').append(l.nomSection(i)).append(u']').append(fin);
        l.pourChaqueLigne(i, [&](QStringView cle, QStringView valeur, bool commentaire) {
            if (!commentaire)
                texte.append(cle).append(u'=');
            texte.append(valeur).append(fin);
        });
    }
    if (!d->bom)
        return texte.toUtf8();
    QStringEncoder encodeur(*d->bom, QStringConverter::Flag::WriteBom);
    return encodeur(texte);
}

QStringList IniFile::nomsSections() const {
    QStringList noms;
    noms.reserve(d->lignes.nombreSections());
    for (qsizetype i = 0; i < d->lignes.nombreSections(); ++i)
        noms << d->lignes.nomSection(i).toString();
    return noms;
}

qsizetype IniFile::nombreSections() const {
    return d->lignes.nombreSections();
}

QList<std::pair<QString, QString>> IniFile::lignesSection(qsizetype i) const {
    QList<std::pair<QString, QString>> lignes;
    if (i < 0 || i >= d->lignes.nombreSections())
        return lignes;
    d->lignes.pourChaqueLigne(i, [&](QStringView cle, QStringView valeur, bool commentaire) {
        if (!commentaire)
            lignes.append({cle.toString(), valeur.toString()});
    });
    return lignes;
}

void IniFile::remplaceEcrivain(Ecrivain ecrivain) {
    d->ecrivain = std::move(ecrivain);
}

bool IniFile::enregistre(QString* erreur) {
    if (!d->erreur.isEmpty()) {
        // Writing what we hold would replace a sheet we could not read.
        if (erreur)
            *erreur = d->erreur;
        return false;
    }
    if (!d->refusEcriture.isEmpty()) {
        if (erreur)
            *erreur = d->refusEcriture;
        return false;
    }
    QString raison;
    const bool ok = ecritAvec(d->ecrivain, d->chemin, octets(), &raison);
    if (!ok && erreur)
        *erreur =
            QCoreApplication::translate(
                "IniFile",
                "Impossible d'écrire le fichier « %1 » : %2. Le fichier n'a pas été modifié ; "
                "vérifiez le dossier, les droits d'écriture et la place libre sur le disque.")
                .arg(QDir::toNativeSeparators(d->chemin), raison);
    return ok;
}
