#include "mainwindow/resumejoueur.h"

#include "core/etat.h"

#include <QCoreApplication>
#include <array>
#include <utility>

// The texts keep the main window's context: the catalogue has them there.
QStringList resumeJoueur(const TJoueur& j, qint64 parties) {
    QStringList lignes{j.Noms};
    const std::array<std::pair<QString, qint32>, 6> comptes{{
        {QCoreApplication::translate("TMainForm", "Prises : "), j.NbPrise},
        {QCoreApplication::translate("TMainForm", "Nb de gardes : "), j.NbGarde},
        {QCoreApplication::translate("TMainForm", "Nb de gardes sans le chien : "), j.NbSans},
        {QCoreApplication::translate("TMainForm", "Nombre de gardes contre le chien : "),
         j.NbContre},
        {QCoreApplication::translate("TMainForm", "Gagnées : "), j.NbGagne},
        {QCoreApplication::translate("TMainForm", "Perdues : "), j.NbPerdu},
    }};
    for (const auto& [libelle, nombre] : comptes)
        if (nombre > 0)
            lignes << QString(libelle + QString::number(nombre));
    const qint64 joues = static_cast<qint64>(j.NbGagne) + j.NbPerdu;
    if (parties > 0)
        lignes << QString(QCoreApplication::translate("TMainForm", "% d'audace : ") +
                          QString::number(joues * 100 / parties));
    if (joues > 0)
        lignes << QString(QCoreApplication::translate("TMainForm", "% de réussite : ") +
                          QString::number(static_cast<qint64>(j.NbGagne) * 100 / joues));
    return lignes;
}
