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

    // A question with buttons of its own, as asked.
    struct Choix {
        QString titre;
        QString texte;
        Icone icone;
        QStringList boutons;
        int parDefaut; // the button Enter presses
        int echappe;   // the answer of Escape
    };

    QList<Message> messages;  // every message box shown, in order
    QList<Message> questions; // every question asked, in order (choices too)
    QList<Choix> choixPoses;  // every question with buttons of its own, in order
    QList<DialogueFichier> dialoguesFichier;
    QList<QUrl> adresses; // every address opened
    bool ouvertureReussie = true;

    QQueue<bool> reponsesQuestion;
    // The index of the button pressed. A choice with none queued here takes a
    // Yes/No answer: true presses its first button, false escapes.
    QQueue<int> reponsesChoix;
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
    int choix(QWidget*, const QString& titre, const QString& texte, Icone icone,
              const QStringList& boutons, int parDefaut, int echappe) override {
        choixPoses << Choix{titre, texte, icone, boutons, parDefaut, echappe};
        questions << Message{titre, texte, icone, parDefaut == 0 ? Reponse::Oui : Reponse::Non};
        if (!reponsesChoix.isEmpty()) {
            const int reponse = reponsesChoix.dequeue();
            if (reponse >= 0 && reponse < boutons.size())
                return reponse;
            erreurs << QStringLiteral("réponse %1 hors des boutons de : ").arg(reponse) + texte;
            return echappe;
        }
        if (!reponsesQuestion.isEmpty())
            return reponsesQuestion.dequeue() ? 0 : echappe;
        erreurs << QStringLiteral("question inattendue : ") + texte;
        return echappe;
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
        if (!reponsesQuestion.isEmpty() || !reponsesChoix.isEmpty())
            tout << QStringLiteral("réponses à des questions non utilisées");
        if (!reponsesOuvrir.isEmpty() || !reponsesEnregistrer.isEmpty())
            tout << QStringLiteral("réponses à des dialogues de fichier non utilisées");
        if (!reponsesDialogue.isEmpty())
            tout << QStringLiteral("réponses à des fenêtres modales non utilisées");
        return tout.join(u'\n');
    }

    QStringList erreurs;
};
