#include "storage/exportcsv.h"

#include "storage/chargement.h"
#include "storage/dateheure.h"
#include "storage/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

// A quoted field; a double quote inside is doubled so every spreadsheet keeps
// the columns in place.
QString entreGuillemets(const QString& valeur) {
    QString v = valeur;
    v.replace(u'"', QLatin1String("\"\""));
    return u'"' + v + u'"';
}

QString cle(const char* prefixe, qint64 n) {
    return QLatin1String(prefixe) + QString::number(n);
}

QByteArray texteDe(const IniFile& ini) {
    const QString general = QStringLiteral("general");
    const QLatin1String fin("\r\n");
    QStringList entete;
    for (const char* titre : {"heure", "preneur", "attaque", "défense", "contrat",
                              "nombre de bouts", "petit au bout", "poignée", "chelem"})
        entete << entreGuillemets(QString::fromUtf8(titre));
    for (int k = 1; k <= 7; ++k)
        entete << entreGuillemets(ini.litTexte(general, cle("Joueur_", k), QString()));
    entete << entreGuillemets(QString());
    QString texte = entete.join(u',') + fin;

    const QList<qint32> parties =
        numerosParties(ini, ini.litEntier(general, QStringLiteral("parties"), 0));
    for (const qint32 n : parties) {
        const QString s = cle("Partie_", n);
        // A game number whose section is missing still gives a line of defaults.
        if (!ini.litBooleen(s, QStringLiteral("visible"), true))
            continue;
        const auto entier = [&](const char* nom) {
            return QString::number(ini.litEntier(s, QLatin1String(nom), 0));
        };
        const auto mot = [&](const char* nom) {
            return entreGuillemets(ini.litTexte(s, QLatin1String(nom), QString()));
        };
        QStringList ligne;
        ligne << entreGuillemets(
                     texteDateHeureStocke(ini.litTexte(s, QStringLiteral("datetime"), QString())))
              << mot("preneur") << entier("attaque") << entier("defense") << mot("contrat")
              << entier("nbbouts") << mot("petitaubout") << mot("poignee") << mot("chelem");
        for (int k = 1; k <= 7; ++k)
            ligne << QString::number(ini.litEntier(s, cle("Total_", k), 0));
        texte += ligne.join(u',') + fin;
    }
    return texte.toUtf8();
}

} // namespace

QString fichierExport() {
    return QStringLiteral("exportquorvel.csv");
}

QByteArray texteExport(const QString& cheminFeuille) {
    return texteDe(IniFile(cheminFeuille));
}

QByteArray texteExport(const IniFile& feuille) {
    return texteDe(feuille);
}

bool ExportDonnees(const QString& cheminFeuille, const QString& sortie, QString* erreur) {
    const IniFile lecture(cheminFeuille);
    if (!lecture.erreur().isEmpty()) {
        if (erreur)
            *erreur = lecture.erreur();
        return false;
    }
    QString raison;
    if (IniFile::ecritAtomique(sortie, texteDe(lecture), &raison))
        return true;
    if (erreur)
        *erreur = QCoreApplication::translate(
                      "IniFile", "Impossible d'écrire l'export « %1 » : %2. Vérifiez le dossier, "
                                 "les droits d'écriture et la place libre sur le disque.")
                      .arg(QDir::toNativeSeparators(sortie), raison);
    return false;
}
