#pragma once

#include "ui/interaction.h"

// The real dialogs: QMessageBox, QFileDialog, QDialog::exec, QDesktopServices.
class QtInteraction final : public Interaction {
public:
    void message(QWidget* parent, const QString& titre, const QString& texte, Icone icone) override;
    bool question(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
                  Reponse parDefaut = Reponse::Oui) override;
    int choix(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
              const QStringList& boutons, int parDefaut, int echappe) override;
    std::optional<QString> fichierAOuvrir(QWidget* parent, const DialogueFichier& d) override;
    std::optional<QString> fichierAEnregistrer(QWidget* parent, const DialogueFichier& d) override;
    int executeDialogue(QDialog& dialogue) override;
    bool ouvreAdresse(const QUrl& adresse) override;
};
