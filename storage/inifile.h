#pragma once

// The score sheet file: our own INI reader and writer, exact to the sheet's
// on-disk forms (CR LF, sections and keys in first-written order, comments and
// key-less lines kept, names compared without ASCII case, first occurrence
// wins, quotes stripped on read). The file is parsed once when opened; lookups
// do not rescan it. Writes change the content in memory; enregistre() puts the
// whole file on disk atomically (temporary file in the same folder, flushed,
// renamed over the sheet), so the file is always the old or the new sheet.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class IniFile {
    struct Contenu;

public:
    // Puts bytes on disk at a path; false with the system's reason. The
    // default one writes atomically; tests put one that fails in its place.
    using Ecrivain =
        std::function<bool(const QString& chemin, const QByteArray& octets, QString* raison)>;

    // Reads the file when it exists; a missing file is an empty sheet that the
    // first enregistre() creates. A file that exists but cannot be read leaves
    // the content empty and sets erreur().
    explicit IniFile(const QString& chemin);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& chemin() const;
    bool existait() const;  // the file existed when opened
    QString erreur() const; // why the file could not be read; empty when it was

    // A section looked up once for several reads (a game's keys). Reads of a
    // missing section give the defaults. Valid until the next write.
    class SectionLue {
    public:
        bool existe() const { return i_ >= 0; }
        // The value as litTexte reads it (quotes stripped), in place; nothing
        // when the key is missing.
        std::optional<QStringView> vue(QStringView cle) const;
        QString litTexte(QStringView cle, const QString& defaut) const;
        qint32 litEntier(QStringView cle, qint32 defaut) const;
        bool litBooleen(QStringView cle, bool defaut) const;

    private:
        friend class IniFile;
        const Contenu* d_ = nullptr;
        qsizetype i_ = -1;
    };
    SectionLue section(QStringView nom) const;
    // The same, for a reader that walks the sections in order: the section
    // after `precedente` in the file is tried first. The result is the same
    // as section(nom) whatever `precedente` is.
    SectionLue section(QStringView nom, const SectionLue& precedente) const;

    bool sectionExiste(const QString& section) const;
    QString litTexte(const QString& section, const QString& cle, const QString& defaut) const;
    qint32 litEntier(const QString& section, const QString& cle, qint32 defaut) const;
    bool litBooleen(const QString& section, const QString& cle, bool defaut) const;
    QDateTime litDateHeure(const QString& section, const QString& cle,
                           const QDateTime& defaut) const;

    void ecritTexte(const QString& section, const QString& cle, const QString& valeur);
    void ecritEntier(const QString& section, const QString& cle, qint32 valeur);
    void ecritBooleen(const QString& section, const QString& cle, bool valeur);
    void ecritDateHeure(const QString& section, const QString& cle, const QDateTime& valeur);

    // Writes the whole content to disk in one atomic replacement. On failure
    // the file on disk is unchanged and the message names the file and the
    // system's reason.
    bool enregistre(QString* erreur = nullptr);

    // The whole content as enregistre() writes it (encoding, BOM, CR LF).
    QByteArray octets() const;
    // The parsed content, read-only and in file order: every section name,
    // repeated ones included, and the key lines of section i as (key, value as
    // stored, quotes kept); comments are left out.
    QStringList nomsSections() const;
    qsizetype nombreSections() const; // nomsSections().size(), without building the list
    QList<std::pair<QString, QString>> lignesSection(qsizetype i) const;
    // Replaces the writer used by enregistre() (an empty one restores the default).
    void remplaceEcrivain(Ecrivain ecrivain);
    // The default writer: a temporary file in the same folder, flushed and
    // renamed over the target.
    static bool ecritAtomique(const QString& chemin, const QByteArray& octets, QString* raison);

private:
    std::unique_ptr<Contenu> d;
};
