// TMainForm: the roster's name boxes (a name checked, renamed in the games,
// the boxes shown as players are added), the dead-player buttons and the
// dealer's markers.

#include "mainwindow/umainform.h"

#include "core/noms.h"
#include "core/uresstrings.h"
#include "storage/disposition.h"
#include "storage/inifile.h"
#include "storage/renommage.h"
#include "ui/interaction.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

bool TMainForm::nomAccepte(int q) {
    // The names a game entry would take: slots 1 to 3, then up to the first
    // empty box, hidden boxes included.
    std::array<QString, NbSlots + 1> noms{};
    for (int k = 1; k <= NbSlots; ++k) {
        noms[k] = faitNom(Nom[k]->text());
        if (k > 3 && noms[k].isEmpty()) {
            for (int n = k + 1; n <= NbSlots; ++n)
                noms[n].clear();
            break;
        }
    }
    const std::optional<int> autre = autreSlotDuNom(noms, noms[q], q);
    if (!autre)
        return true;
    interaction_.message(this, rsErreur(),
                         tr("Le nom « %1 » est déjà celui du joueur %2 (« %3 »). Deux joueurs ne "
                            "peuvent pas avoir le même nom, même écrit autrement en majuscules : "
                            "ajoutez par exemple une initiale.")
                             .arg(noms[q])
                             .arg(*autre)
                             .arg(noms[*autre]),
                         Icone::Erreur);
    // The box it leaves is not done with by the user.
    rendLeFocus_ = true;
    Nom[q]->setFocus(Qt::OtherFocusReason);
    rendLeFocus_ = false;
    Nom[q]->selectAll();
    return false;
}

bool TMainForm::NomEditingDone(int q) {
    if (q < 1 || q > NbSlots)
        return false;
    const QString texte = nomAuPropre(q);
    if (!nomAccepte(q))
        return false;
    if (renommeSiCorrige(q, texte))
        return true;
    etat_.Joueur[q].Noms = texte;
    if (q <= 2)
        suitNomPremiers(q, texte);
    else if (q == 3)
        suitNomTroisieme(texte);
    else
        suitNomSuivant(q, texte);
    return true;
}

QString TMainForm::nomAuPropre(int q) {
    // The box shows the name as it is kept: no blank around it, no TAB.
    const QString texte = faitNom(Nom[q]->text());
    if (texte != Nom[q]->text())
        Nom[q]->setText(texte);
    return texte;
}

bool TMainForm::renommeSiCorrige(int q, const QString& texte) {
    // A name corrected once games were recorded: they may take it too.
    const QString ancien = etat_.Joueur[q].Noms;
    return !ancien.isEmpty() && !texte.isEmpty() && texte != ancien &&
           renommeDansLesParties(ancien, texte);
}

void TMainForm::suitNomPremiers(int q, const QString& texte) {
    if (!texte.isEmpty())
        Score[q]->show();
    regleLargeurColonnes();
    setCelluleListe(q, 0, texte);
}

void TMainForm::suitNomTroisieme(const QString& texte) {
    if (texte.isEmpty()) {
        // No third name: its total and every box after it are hidden.
        for (QLineEdit* boite :
             {Nom[4], Nom[5], Nom[6], Score[3], Score[4], Score[5], Score[6], Nom[7], Score[7]})
            boite->hide();
        for (int n = 3; n <= NbSlots; ++n)
            etat_.Joueur[n].Noms.clear();
        setNbColonnesListe(4);
        regleLargeurColonnes();
        baisseMort(0);
    } else {
        Score[3]->show();
        Nom[4]->show();
        Nom[4]->setFocus();
        if (nbColonnesListe() < 4)
            setNbColonnesListe(4);
        regleLargeurColonnes();
        setCelluleListe(3, 0, texte);
    }
}

void TMainForm::suitNomSuivant(int q, const QString& texte) {
    if (texte.isEmpty()) {
        // The players from this slot on leave; this box stays, to type one in.
        if (nbColonnesListe() > q)
            setCelluleListe(q, 0, QString());
        for (int n = q; n <= NbSlots; ++n) {
            etat_.Joueur[n].Noms.clear();
            if (n != q)
                Nom[n]->hide();
            Score[n]->hide();
        }
        baisseMort(q == 7 ? 1 : 0);
        setNbColonnesListe(q);
        regleLargeurColonnes();
    } else {
        if (nbColonnesListe() < q + 1)
            setNbColonnesListe(q + 1);
        regleLargeurColonnes();
        setCelluleListe(q, 0, texte);
        Score[q]->show();
        baisseMort(q <= 5 ? 0 : q - 5);
        if (q < NbSlots) {
            Nom[q + 1]->show();
            Nom[q + 1]->setFocus();
        }
    }
}

void TMainForm::Nom3KeyPress(int q) {
    // The text is looked at before the key changes it.
    if (q >= 3 && q <= 6)
        Nom[q + 1]->setVisible(!Nom[q]->text().isEmpty());
}

bool TMainForm::renommeDansLesParties(const QString& ancien, const QString& nouveau) {
    if (feuille_ == nullptr || !feuille_->existe() || feuille_->lectureSeule())
        return false;
    {
        // Only a name the sheet's roster holds, and that earlier games name.
        const IniFile& texte = feuille_->texte();
        if (!texte.refusEcriture().isEmpty())
            return false;
        bool auRoster = false;
        for (int k = 1; k <= NbSlots; ++k)
            auRoster =
                auRoster || texte.litTexte(sectionGeneral(), cleJoueur(k), QString()) == ancien;
        if (!auRoster || !nomDansParties(texte, ancien))
            return false;
    }
    if (!interaction_.question(
            this, tr("Changement de nom"),
            tr("« %1 » devient « %2 ». Les parties déjà jouées prennent-elles aussi le nouveau "
               "nom ?\nOui : c'était une faute de frappe, les statistiques suivent le joueur.\nNon "
               ": les parties déjà jouées gardent « %1 », le nouveau nom vaut à partir de la "
               "prochaine partie.")
                .arg(ancien, nouveau),
            Icone::Question, Reponse::Oui))
        return false;
    // Changed by another program: the window now shows the sheet as it is.
    if (!feuilleIntacte())
        return true;
    if (const Resultat<Fait> r = feuille_->renomme(ancien, nouveau); !r) {
        montreEchec(r.erreur());
        return r.genre() == ErreurFeuille::Genre::Changee;
    }
    LbHistorique->hide();
    suitLaFeuille();
    return true;
}

std::optional<TailleTable> TMainForm::tailleDesBoites() {
    std::array<QString, NbSlots + 1> noms{};
    for (int k = 1; k <= NbSlots; ++k)
        noms[k] = faitNom(Nom[k]->text());
    // A sheet loaded with two players of one name: not one more game so.
    for (int k = 1; k <= NbSlots; ++k)
        if (!Nom[k]->isHidden() && !nomAccepte(k))
            return std::nullopt;
    const TailleTable taille = deriveTaille(noms, boutonMortBas());
    etat_.Nombre = taille.Nombre;
    etat_.Morts = taille.Morts;
    baisseMort(taille.boutonMort);
    for (int k = 1; k <= NbSlots; ++k)
        etat_.Joueur[k].Noms = noms[k];
    return taille;
}

int TMainForm::boutonMortBas() const {
    return GroupeMorts->checkedId();
}

void TMainForm::baisseMort(int bouton) {
    if (bouton >= 0 && bouton <= 2)
        Mort[static_cast<std::size_t>(bouton)]->setChecked(true);
}

int TMainForm::joueursEnJeu() const {
    std::array<QString, NbSlots + 1> noms{};
    for (int k = 1; k <= NbSlots; ++k)
        noms[k] = faitNom(Nom[k]->text());
    const TailleTable taille = deriveTaille(noms, boutonMortBas());
    return taille.Nombre + taille.Morts;
}

int TMainForm::donneur() const {
    return donneur_ >= 1 && donneur_ <= joueursEnJeu() ? donneur_ : 1;
}

void TMainForm::choisitDonneur(int slot) {
    if (slot < 1 || slot > joueursEnJeu() || Nom[slot]->isHidden())
        return;
    donneur_ = slot;
    montreDonneur();
}

void TMainForm::montreDonneur() {
    if (GroupeMorts == nullptr || Donneur[NbSlots] == nullptr)
        return; // still being built
    const int enJeu = joueursEnJeu();
    const int donne = donneur();
    for (int k = 1; k <= NbSlots; ++k) {
        QLabel* marque = Donneur[k];
        marque->setVisible(k <= enJeu && !Nom[k]->isHidden());
        marque->setText(k == donne ? QStringLiteral("\u25B6") : QString());
        marque->setToolTip(k == donne ? tr("Donne la prochaine partie. Cliquez à gauche d'un "
                                           "autre nom pour choisir un autre donneur.")
                                      : tr("Cliquez ici pour que ce joueur donne la prochaine "
                                           "partie."));
    }
}
