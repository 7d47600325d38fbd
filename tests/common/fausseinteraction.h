#pragma once

// The test side of the Interaction seam: answers come from queues filled by the
// test; every call is recorded. A question, a file dialog or a modal window
// with no answer queued is an error, and so is an answer left unused: a test
// ends with QVERIFY2(f.verifie().isEmpty(), qPrintable(f.verifie())).

#include "ui/interaction.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <functional>

class FausseInteraction final : public Interaction {
public:
    struct Message {
        QString titre;
        QString texte;
        Icone icone;
        Reponse parDefaut; // for a question: the button Enter presses
    };

    QList<Message> messages;  // every message box shown, in order
    QList<Message> questions; // every question asked, in order
    QList<DialogueFichier> dialoguesFichier;
    QList<QUrl> adresses; // every address opened
    bool ouvertureReussie = true;

    QQueue<bool> reponsesQuestion;
    QQueue<std::optional<QString>> reponsesOuvrir;
    QQueue<std::optional<QString>> reponsesEnregistrer;
    // Each answer acts on the dialog (select a name, click a button...) and
    // returns its result.
    QQueue<std::function<int(QDialog&)>> reponsesDialogue;

    void message(QWidget*, const QString& titre, const QString& texte, Icone icone) override {
        messages << Message{titre, texte, icone, Reponse::Oui};
    }
    bool question(QWidget*, const QString& titre, const QString& texte, Icone icone,
                  Reponse parDefaut = Reponse::Oui) override {
        questions << Message{titre, texte, icone, parDefaut};
        if (reponsesQuestion.isEmpty()) {
            erreurs << QStringLiteral("question inattendue : ") + texte;
            return false;
        }
        return reponsesQuestion.dequeue();
    }
    std::optional<QString> fichierAOuvrir(QWidget*, const DialogueFichier& d) override {
        dialoguesFichier << d;
        if (reponsesOuvrir.isEmpty()) {
            erreurs << QStringLiteral("dialogue d'ouverture inattendu");
            return std::nullopt;
        }
        return reponsesOuvrir.dequeue();
    }
    std::optional<QString> fichierAEnregistrer(QWidget*, const DialogueFichier& d) override {
        dialoguesFichier << d;
        if (reponsesEnregistrer.isEmpty()) {
            erreurs << QStringLiteral("dialogue d'enregistrement inattendu");
            return std::nullopt;
        }
        return reponsesEnregistrer.dequeue();
    }
    int executeDialogue(QDialog& dialogue) override {
        if (reponsesDialogue.isEmpty()) {
            erreurs << QStringLiteral("fenêtre modale inattendue : ") + dialogue.objectName();
            return QDialog::Rejected;
        }
        return reponsesDialogue.dequeue()(dialogue);
    }
    bool ouvreAdresse(const QUrl& adresse) override {
        adresses << adresse;
        return ouvertureReussie;
    }

    // Empty when every call was expected and every answer used.
    QString verifie() const {
        QStringList tout = erreurs;
        if (!reponsesQuestion.isEmpty())
            tout << QStringLiteral("réponses à des questions non utilisées");
        if (!reponsesOuvrir.isEmpty() || !reponsesEnregistrer.isEmpty())
            tout << QStringLiteral("réponses à des dialogues de fichier non utilisées");
        if (!reponsesDialogue.isEmpty())
            tout << QStringLiteral("réponses à des fenêtres modales non utilisées");
        return tout.join(u'\n');
    }

    QStringList erreurs;
};
