#include "mainwindow/umainform.h"

#include "core/donneur.h"
#include "core/entiers.h"
#include "core/noms.h"
#include "core/uresstrings.h"
#include "entry/uformunscore.h"
#include "graph/ugraph.h"
#include "mainwindow/aidecomptage.h"
#include "mainwindow/grilleliste.h"
#include "mainwindow/pageaide.h"
#include "mainwindow/resumejoueur.h"
#include "stats/uformstats.h"
#include "stats/ustats.h"
#include "storage/annulation.h"
#include "storage/chargement.h"
#include "storage/correction.h"
#include "storage/cyclefeuille.h"
#include "storage/detailpartie.h"
#include "storage/exportcsv.h"
#include "storage/inifile.h"
#include "storage/pointeur.h"
#include "storage/renommage.h"
#include "ui/couleurs.h"
#include "ui/interaction.h"
#include "ui/upopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <limits>

namespace {

constexpr int hauteurLigneListe = 24; // the list's default row height
constexpr int largeurColonneDessin = 64;

// The buttons of the question a click on a game asks.
constexpr int reponseOui = 0;
constexpr int reponseNon = 1;
constexpr int reponseCorriger = 2;

const QString adresseSite = QStringLiteral("https://www.fftarot.fr");

QStringList filtresFeuille() {
    return {TMainForm::tr("fichiers Quorvel (*.qvl)"), TMainForm::tr("fichiers texte (*.txt)"),
            TMainForm::tr("tous (*)")};
}

} // namespace

TMainForm::TMainForm(Interaction& interaction, QWidget* parent)
    : QMainWindow(parent), interaction_(interaction) {
    construit();
    FormCreate();
}

TMainForm::~TMainForm() = default;

// ---------------------------------------------------------------- building

QWidget* TMainForm::nouveauLabel(const QString& nom, const QString& texte, QPoint place) {
    auto* label = new QLabel(texte, centralWidget());
    label->setObjectName(nom);
    label->move(place);
    label->adjustSize();
    return label;
}

void TMainForm::construit() {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("Quorvel 2"));
    QFont police = font();
    police.setPixelSize(13);
    setFont(police);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    resize(879, 646);

    nouveauLabel(QStringLiteral("Label2"), tr("Joueur"), {52, 8});
    nouveauLabel(QStringLiteral("Label3"), tr("Total"), {176, 8});

    const std::array<QPoint, NbSlots + 1> placesNom{QPoint{},  {16, 32},  {16, 64},  {16, 100},
                                                    {16, 134}, {14, 168}, {14, 200}, {14, 236}};
    const std::array<QPoint, NbSlots + 1> placesScore{
        QPoint{}, {152, 32}, {150, 66}, {152, 100}, {151, 134}, {152, 168}, {152, 202}, {151, 236}};
    for (int k = 1; k <= NbSlots; ++k) {
        auto* nom = new QLineEdit(client);
        nom->setObjectName(QStringLiteral("Nom%1").arg(k));
        nom->setGeometry(QRect(placesNom[k], QSize(121, 34)));
        nom->setVisible(k <= 3);
        // Enter moves on to the next box (Nom3 onwards do it themselves).
        connect(nom, &QLineEdit::returnPressed, this, [this, k] {
            if (NomEditingDone(k) && k <= 2)
                Nom[k + 1]->setFocus(Qt::TabFocusReason);
        });
        nom->installEventFilter(this);
        Nom[k] = nom;

        auto* score = new QLineEdit(QStringLiteral("0"), client);
        score->setObjectName(QStringLiteral("Score%1").arg(k));
        score->setGeometry(QRect(placesScore[k], QSize(k == 7 ? 80 : 81, 34)));
        score->setReadOnly(true);
        score->setFocusPolicy(Qt::ClickFocus); // skipped by the Tab key
        score->setVisible(k <= 3);
        Score[k] = score;

        // In the margin left of the name box, so nothing of the roster moves.
        auto* donne = new QLabel(client);
        donne->setObjectName(QStringLiteral("Donneur%1").arg(k));
        donne->setGeometry(0, placesNom[k].y() + 2, 13, 30);
        donne->setAlignment(Qt::AlignCenter);
        donne->setCursor(Qt::PointingHandCursor);
        {
            QPalette p = donne->palette();
            p.setColor(QPalette::WindowText, QColor(160, 0, 0));
            donne->setPalette(p);
        }
        donne->setVisible(k <= 3);
        Donneur[k] = donne;
        connect(nom, &QLineEdit::textChanged, this, &TMainForm::montreDonneur);
    }

    nouveauLabel(QStringLiteral("LbMorts"), tr("morts"), {256, 224});
    GroupeMorts = new QButtonGroup(this);
    GroupeMorts->setExclusive(true); // none down at first; once one is, exactly one
    for (int b = 0; b < 3; ++b) {
        auto* mort = new QToolButton(client);
        mort->setObjectName(QStringLiteral("Mort%1").arg(b));
        mort->setText(QString::number(b));
        mort->setCheckable(true);
        mort->setFocusPolicy(Qt::NoFocus);
        mort->setGeometry(263, 248 + 24 * b, 25, 25);
        GroupeMorts->addButton(mort, b);
        Mort[static_cast<std::size_t>(b)] = mort;
    }

    Edit13 = new QLineEdit(QStringLiteral("0"), client);
    Edit13->setObjectName(QStringLiteral("Edit13"));
    Edit13->setGeometry(52, 280, 58, 34);
    {
        QPalette p = Edit13->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        Edit13->setPalette(p);
    }
    nouveauLabel(QStringLiteral("Label4"), tr("parties jouées"), {125, 288});

    AjouterScore = new QPushButton(tr("Ajouter un score"), client);
    AjouterScore->setObjectName(QStringLiteral("AjouterScore"));
    AjouterScore->setGeometry(24, 320, 216, 33);
    QFont gras = AjouterScore->font();
    gras.setBold(true);
    AjouterScore->setFont(gras);
    connect(AjouterScore, &QPushButton::clicked, this, &TMainForm::AjouterScoreClick);

    BtnStats = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                               tr("Stats"), client);
    BtnStats->setObjectName(QStringLiteral("BtnStats"));
    BtnStats->setGeometry(24, 360, 89, 30);
    BtnStats->setIconSize(QSize(18, 18));
    connect(BtnStats, &QPushButton::clicked, this, &TMainForm::BtnStatsClick);

    BtnGraph = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                               tr("Graphs"), client);
    BtnGraph->setObjectName(QStringLiteral("BtnGraph"));
    BtnGraph->setGeometry(144, 360, 96, 30);
    BtnGraph->setIconSize(QSize(24, 24));
    connect(BtnGraph, &QPushButton::clicked, this, &TMainForm::BtnGraphClick);

    nouveauLabel(QStringLiteral("Label9"), tr("Aide memoire"), {108, 414});
    ComboCarte2 = new QComboBox(client);
    ComboCarte2->setObjectName(QStringLiteral("ComboCarte2"));
    ComboCarte2->setGeometry(81, 448, 161, 34);
    ComboCarte2->addItems(cartesListe2());
    ComboCarte2->setMaxVisibleItems(9);
    auto* plus = nouveauLabel(QStringLiteral("Label7"), tr("+"), {48, 464});
    QFont grand = plus->font();
    grand.setPixelSize(19);
    plus->setFont(grand);
    plus->adjustSize();
    ComboCarte1 = new QComboBox(client);
    ComboCarte1->setObjectName(QStringLiteral("ComboCarte1"));
    ComboCarte1->setGeometry(80, 488, 160, 34);
    ComboCarte1->addItems(cartesListe1());
    connect(ComboCarte1, &QComboBox::currentIndexChanged, this, &TMainForm::ComboCarte1Change);
    connect(ComboCarte2, &QComboBox::currentIndexChanged, this, &TMainForm::ComboCarte1Change);
    Label8 = new QLabel(tr("Resultat"), client);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setGeometry(80, 536, 153, 24);
    QFont resultat = Label8->font();
    resultat.setFamily(QStringLiteral("Sans"));
    resultat.setPixelSize(20);
    Label8->setFont(resultat);

    ListeParties = new QTableView(client);
    ListeParties->setObjectName(QStringLiteral("ListeParties"));
    // The cells, read from the sheet's numbers, before the view is set up.
    grille_ = std::make_unique<GrilleListe>(*ListeParties);
    ListeParties->setGeometry(304, 32, 552, 528);
    ListeParties->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeParties->setSelectionMode(QAbstractItemView::NoSelection);
    ListeParties->setCornerButtonEnabled(false);
    for (QHeaderView* entete : {ListeParties->horizontalHeader(), ListeParties->verticalHeader()}) {
        entete->setSectionsClickable(false);
        entete->setHighlightSections(false);
        entete->setMinimumSectionSize(1);
        entete->setSectionResizeMode(QHeaderView::Fixed);
        entete->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entete->viewport()->installEventFilter(this);
    }
    ListeParties->verticalHeader()->setDefaultSectionSize(hauteurLigneListe);
    ListeParties->horizontalHeader()->setFixedHeight(hauteurLigneListe);
    ListeParties->horizontalHeader()->setDefaultSectionSize(largeurColonneDessin);
    ListeParties->verticalHeader()->setFixedWidth(largeurColonneDessin);
    ListeParties->viewport()->installEventFilter(this);
    if (auto* coin = ListeParties->findChild<QAbstractButton*>())
        coin->installEventFilter(this);
    setNbColonnesListe(8);
    setNbLignesListe(6);

    // Under the list, between it and the buttons: what an undo did, for a while.
    LbHistorique = new QLabel(client);
    LbHistorique->setObjectName(QStringLiteral("LbHistorique"));
    LbHistorique->setGeometry(304, 562, 552, 20);
    LbHistorique->hide();
    effaceHistorique_ = new QTimer(this);
    effaceHistorique_->setSingleShot(true);
    effaceHistorique_->setInterval(10000);
    connect(effaceHistorique_, &QTimer::timeout, LbHistorique, &QWidget::hide);
    // Whatever has the focus; a box being typed in undoes its own typing
    // first (see eventFilter).
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this, this, &TMainForm::defait);
    for (const QKeyCombination touches :
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, QKeyCombination(Qt::CTRL | Qt::Key_Y)})
        new QShortcut(QKeySequence(touches), this, this, &TMainForm::refait);

    BtnRaz = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), tr("remise a zero"),
                             client);
    BtnRaz->setObjectName(QStringLiteral("BtnRaz"));
    BtnRaz->setGeometry(16, 584, 144, 41);
    connect(BtnRaz, &QPushButton::clicked, this, &TMainForm::BtnRazClick);

    Label11 = new QLabel(adresseSite, client);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setGeometry(472, 600, 159, 14);
    Label11->setCursor(Qt::CrossCursor);
    QFont lien(QStringLiteral("Comic "));
    lien.setPixelSize(11);
    lien.setBold(true);
    lien.setUnderline(true);
    Label11->setFont(lien);
    {
        QPalette p = Label11->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 102));
        Label11->setPalette(p);
    }
    Label11->installEventFilter(this);

    BtnHelp =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), tr("Aide"), client);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setGeometry(664, 584, 72, 41);
    connect(BtnHelp, &QPushButton::clicked, this, &TMainForm::BtnHelpClick);

    BtnClose =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), rsFermer(), client);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setGeometry(760, 584, 89, 41);
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);

    ordreTabulation();
    montreRaisonsStatsGraphes();
    montreDonneur();
    // The window sees every key before the focused control does.
    installEventFilter(this);
    for (QWidget* enfant : findChildren<QWidget*>())
        enfant->installEventFilter(this);
    Nom[1]->setFocus();
}

void TMainForm::ordreTabulation() {
    const std::array<QWidget*, 17> ordre{Nom[1],   Nom[2],      Nom[3],       Nom[4],   Nom[5],
                                         Nom[6],   Nom[7],      AjouterScore, BtnClose, BtnRaz,
                                         Edit13,   ComboCarte1, ComboCarte2,  BtnHelp,  BtnGraph,
                                         BtnStats, ListeParties};
    for (std::size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
}

void TMainForm::attache(TFormUnScore* formUnScore, TPostIt* postIt, TForm2* form2, TForm3* form3) {
    formUnScore_ = formUnScore;
    postIt_ = postIt;
    form2_ = form2;
    form3_ = form3;
    if (formUnScore_ != nullptr) {
        formUnScore_->setDestination(destination());
        connect(formUnScore_, &TFormUnScore::aideDemandee, this, &TMainForm::BtnHelpClick);
    }
}

// ---------------------------------------------------------------- boxes

QString TMainForm::compteur() const {
    return Edit13->text();
}

qint32 TMainForm::compteurEntier() const {
    return lisEntier(Edit13->text()).value_or(0);
}

std::array<QString, NbSlots + 1> TMainForm::textesTotaux() const {
    std::array<QString, NbSlots + 1> textes{};
    for (int k = 1; k <= NbSlots; ++k)
        textes[k] = Score[k]->text();
    return textes;
}

void TMainForm::remplaceEcrivain(Ecrivain ecrivain) {
    ecrivain_ = std::move(ecrivain);
    if (feuille_ != nullptr)
        feuille_->remplaceEcrivain(ecrivain_);
}

void TMainForm::tient(std::unique_ptr<FeuilleOuverte> feuille) {
    feuille_ = std::move(feuille);
    if (feuille_ != nullptr)
        feuille_->remplaceEcrivain(ecrivain_);
}

Totaux TMainForm::totauxAffiches() const {
    Totaux t{};
    for (int k = 1; k <= NbSlots; ++k)
        t[k] = etat_.Joueur[k].Total;
    return t;
}

int TMainForm::boutonMortBas() const {
    return GroupeMorts->checkedId();
}

void TMainForm::baisseMort(int bouton) {
    if (bouton >= 0 && bouton <= 2)
        Mort[static_cast<std::size_t>(bouton)]->setChecked(true);
}

// ---------------------------------------------------------------- the list

int TMainForm::nbLignesListe() const {
    return grille_->nbLignes();
}

int TMainForm::nbColonnesListe() const {
    return grille_->nbColonnes();
}

void TMainForm::setNbLignesListe(int lignes) {
    grille_->setNbLignes(lignes);
}

void TMainForm::setNbColonnesListe(int colonnes) {
    grille_->setNbColonnes(colonnes);
}

QString TMainForm::celluleListe(int colonne, int ligne) const {
    return grille_->cellule(colonne, ligne);
}

void TMainForm::setCelluleListe(int colonne, int ligne, const QString& texte) {
    grille_->setCellule(colonne, ligne, texte);
}

void TMainForm::regleLargeurColonnes() {
    grille_->regleLargeurColonnes();
}

QPoint TMainForm::celluleSous(QPoint pointListe) const {
    return grille_->celluleSous(pointListe);
}

SourceListe TMainForm::sourceListe() const {
    return grille_->source();
}

// ---------------------------------------------------------------- lifecycle

void TMainForm::FormCreate() {
    etat_.Nombre = 3;
    DialogueFichier ouvrir;
    ouvrir.titre = tr("Quorvel : Pour une nouvelle partie, cliquez sur \"ANNULER\"");
    ouvrir.nomInitial = QStringLiteral("nouveau.qvl");
    ouvrir.extension = QStringLiteral("qvl");
    ouvrir.filtres = filtresFeuille();
    if (const auto dernier = litPointeur(); dernier && QFileInfo(*dernier).isFile())
        ouvrir.nomInitial = *dernier;
    ouvreOuCommence(ouvrir);
}

void TMainForm::ouvreOuCommence(DialogueFichier ouvrir) {
    for (;;) {
        if (const auto choisi = interaction_.fichierAOuvrir(this, ouvrir)) {
            // The path is used whole: only names are cut.
            const Ouverture ouverture = ouvreFeuille(*choisi, true);
            if (ouverture == Ouverture::Ouverte)
                return;
            if (ouverture == Ouverture::Tenue) {
                // Held by another window: the dialog again, on that sheet.
                ouvrir.nomInitial = *choisi;
                continue;
            }
        }
        if (commenceFeuilleNeuve())
            return;
        // Another window keeps the new sheet of this folder: never touch it.
        if (!proposeFeuilleEnregistree()) {
            // No sheet for now: "Ajouter un score" asks again for the working file.
            etat_.NewSave = fichierTravail();
            feuille_.reset();
            return;
        }
    }
}

TMainForm::Ouverture TMainForm::ouvreFeuille(const QString& chemin, bool auDemarrage) {
    const QString suite =
        auDemarrage ? tr("Une nouvelle feuille commence.") : tr("Choisissez une autre feuille.");
    // Held aside until the chosen sheet is known to open. A new name is a
    // new sheet, which its first game creates.
    OuvertureFeuille options;
    options.creation = true;
    auto ouverte = FeuilleOuverte::ouvre(chemin, options);
    if (!ouverte && ouverte.genre() == ErreurFeuille::Genre::Fichier) {
        interaction_.message(this, rsErreur(), ouverte.message() + QLatin1Char('\n') + suite,
                             Icone::Erreur);
        return Ouverture::Refusee;
    }
    if (!ouverte) {
        interaction_.message(this, rsErreur(),
                             ouverte.message() + QLatin1Char('\n') +
                                 tr("Choisissez une autre feuille, ou fermez d'abord la fenêtre "
                                    "qui l'a ouverte."),
                             Icone::Erreur);
        return Ouverture::Tenue;
    }
    std::unique_ptr<FeuilleOuverte> feuille = std::move(*ouverte);
    if (feuille->chargee().existe && !feuille->chargee().general && QFileInfo(chemin).size() > 0) {
        // Recording into it would drop every line that is not ours.
        interaction_.message(
            this, rsErreur(),
            tr("Le fichier « %1 » n'est pas une feuille de marque Quorvel : il n'a pas de "
               "section « general ». Il n'a pas été modifié.\n%2")
                .arg(QDir::toNativeSeparators(chemin),
                     auDemarrage ? tr("Une nouvelle feuille commence ; au prochain démarrage, "
                                      "choisissez un fichier .qvl enregistré par Quorvel.")
                                 : suite),
            Icone::Erreur);
        return Ouverture::Refusee;
    }
    // The current sheet is closed as the program's closing would close it
    // (the save question for a new sheet with games), and only now that the
    // chosen one is known to open.
    if (!auDemarrage && !FormClose())
        return Ouverture::Gardee;
    tient(std::move(feuille)); // the sheet kept until now is let go
    if (!auDemarrage)
        videFenetre(); // at start-up the window is still as designed
    etat_.NewSave = chemin;
    charge();
    // The next start offers the sheet last opened. The sheet itself is
    // fine: a pointer that cannot be written only costs that offer.
    if (QString erreurPointeur; !ecritPointeur(chemin, &erreurPointeur))
        qWarning("%s", qUtf8Printable(erreurPointeur));
    return Ouverture::Ouverte;
}

void TMainForm::ouvreAutreFeuille() {
    DialogueFichier ouvrir;
    ouvrir.titre = tr("Quorvel : ouvrir une autre feuille");
    ouvrir.nomInitial = QStringLiteral("nouveau.qvl");
    ouvrir.extension = QStringLiteral("qvl");
    ouvrir.filtres = filtresFeuille();
    if (etat_.NewSave != fichierTravail() && QFileInfo(etat_.NewSave).isFile())
        ouvrir.nomInitial = etat_.NewSave;
    while (const auto choisi = interaction_.fichierAOuvrir(this, ouvrir)) {
        // The sheet this window already holds: it is open.
        if (feuille_ && QFileInfo(*choisi).absoluteFilePath() ==
                            QFileInfo(feuille_->chemin()).absoluteFilePath())
            return;
        const Ouverture ouverture = ouvreFeuille(*choisi, false);
        if (ouverture == Ouverture::Ouverte) {
            if (postIt_ != nullptr)
                postIt_->ferme();
            if (form3_ != nullptr && form3_->isVisible())
                form3_->update();
            if (form2_ != nullptr && form2_->isVisible())
                form2_->FormShow();
            return;
        }
        if (ouverture == Ouverture::Gardee)
            return;
        ouvrir.nomInitial = *choisi; // told why: the dialog again
    }
}

bool TMainForm::commenceFeuilleNeuve() {
    // The working file is this window's before anything touches it.
    if (feuille_ == nullptr || feuille_->chemin() != fichierTravail()) {
        OuvertureFeuille options;
        options.creation = true;
        auto ouverte = FeuilleOuverte::ouvre(fichierTravail(), options);
        if (!ouverte)
            return false;
        tient(std::move(*ouverte));
    }
    BtnRazClick();
    return true;
}

void TMainForm::Charge(const QString& chemin) {
    // Shown read only: the sheet this window holds, if any, stays held.
    OuvertureFeuille options;
    options.lectureSeule = true;
    options.creation = true;
    if (auto ouverte = FeuilleOuverte::ouvre(chemin, options)) {
        std::swap(feuille_, *ouverte);
        charge();
        std::swap(feuille_, *ouverte);
    }
}

void TMainForm::charge() {
    etat_.Parties = 0;
    donneur_ = 1; // a sheet that does not say who dealt last
    if (feuille_ == nullptr)
        return;
    const FeuilleChargee& feuille = feuille_->chargee();
    if (!feuille.existe || !feuille.general || !feuille.erreur.isEmpty())
        return;
    for (int k = 1; k <= NbSlots; ++k) {
        etat_.Joueur[k].Noms = feuille.noms[k];
        if (feuille.noms[k].isEmpty())
            continue;
        setNbColonnesListe(k + 1);
        setCelluleListe(k, 0, feuille.noms[k]);
        Nom[k]->setText(feuille.noms[k]);
        Score[k]->show();
        Nom[k]->show();
    }
    etat_.Morts = etatApresChargement(feuille, etat_.NewSave).Morts;
    baisseMort(feuille.morts);
    // Every game the sheet holds, in one go. The counter keeps the stored count.
    grille_->remplit(feuille.lignes);
    Edit13->setText(QString::number(feuille.parties));
    // The columns share the list's width, as the roster shares it.
    regleLargeurColonnes();
    // The total boxes take the totals of the last visible game, signed and
    // coloured as after a recording.
    for (int k = 1; k <= NbSlots; ++k) {
        etat_.Joueur[k].Total = feuille.totaux[k];
        Score[k]->setText(avecSigne(feuille.totaux[k]));
        coloreTexte(*Score[k], couleurDuSigne(feuille.totaux[k]));
    }
    ChargeStats(etat_, feuille_->texte(), feuille.totaux, feuille.parties);
    montreRaisonsStatsGraphes();
    // The deal passes on from whoever dealt the sheet's last game, as
    // quorvel-cli record reckons it.
    donneur_ = feuille_->donneurSuivant(etat_);
    montreDonneur();
}

void TMainForm::videFenetre() {
    baisseMort(0);
    for (int k = 1; k <= 3; ++k)
        Nom[k]->clear();
    for (QLineEdit* boite : {Nom[4], Nom[5], Nom[6], Score[1], Score[2], Score[3], Score[4],
                             Score[5], Score[6], Nom[7], Score[7]}) {
        boite->clear();
        boite->hide();
    }
    Edit13->setText(QStringLiteral("0"));
    for (int k = 1; k <= NbSlots; ++k) {
        etat_.Joueur[k].Total = 0;
        etat_.Joueur[k].Noms.clear();
    }
    etat_.Nombre = 3;
    donneur_ = 1;
    setNbLignesListe(2);
    setNbColonnesListe(4);
    for (int ligne = 0; ligne <= 1; ++ligne)
        for (int colonne = 0; colonne < 4; ++colonne)
            setCelluleListe(colonne, ligne, QString());
    montreRaisonsStatsGraphes();
    montreDonneur();
}

bool TMainForm::proposeFeuilleEnregistree() {
    return interaction_.question(
        this, rsAttention(),
        tr("Une autre fenêtre de Quorvel tient déjà une nouvelle feuille dans ce dossier "
           "(« %1 »). Une seule fenêtre à la fois peut tenir une nouvelle feuille dans un "
           "dossier.\nOuvrir une feuille enregistrée ?")
            .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(fichierTravail()))),
        Icone::Question);
}

void TMainForm::BtnRazClick() {
    // The working file is taken before anything touches it; the sheet held
    // until now is let go only once it is.
    if (feuille_ == nullptr || feuille_->chemin() != fichierTravail()) {
        OuvertureFeuille options;
        options.creation = true;
        auto ouverte = FeuilleOuverte::ouvre(fichierTravail(), options);
        if (!ouverte) {
            // Another window keeps the new sheet of this folder: this one keeps
            // its own sheet, or opens a saved one.
            if (!proposeFeuilleEnregistree())
                return;
            DialogueFichier ouvrir;
            ouvrir.nomInitial = QStringLiteral("nouveau.qvl");
            ouvrir.extension = QStringLiteral("qvl");
            ouvrir.filtres = filtresFeuille();
            while (const auto choisi = interaction_.fichierAOuvrir(this, ouvrir)) {
                const Ouverture ouverture = ouvreFeuille(*choisi, false);
                if (ouverture == Ouverture::Ouverte || ouverture == Ouverture::Gardee)
                    return;
                ouvrir.nomInitial = *choisi;
            }
            return;
        }
        tient(std::move(*ouverte));
    }
    videFenetre();
    etat_.NewSave = fichierTravail();
    metDeCoteTravail();
    // The working file as it now is (put aside: none), with no history.
    (void)feuille_->relit();
}

void TMainForm::metDeCoteTravail() {
    // A new sheet starts from no working file: games left there by an earlier
    // sheet are kept aside, never mixed in nor thrown away.
    const MiseDeCote miseDeCote = metDeCote(fichierTravail());
    if (!miseDeCote.fichier.isEmpty()) {
        interaction_.message(
            this, rsAttention(),
            tr("Le fichier de travail « %1 » contenait les parties d'une feuille qui n'a pas été "
               "enregistrée. Elles sont conservées dans « %2 » : vous pourrez ouvrir ce fichier "
               "au prochain démarrage.")
                .arg(fichierTravail(), QDir::toNativeSeparators(miseDeCote.fichier)),
            Icone::Information);
    } else if (!miseDeCote.erreur.isEmpty()) {
        interaction_.message(
            this, rsErreur(),
            miseDeCote.erreur + QLatin1Char('\n') +
                tr("Les parties enregistrées s'ajouteraient à celles de « %1 » : déplacez ce "
                   "fichier hors du dossier de travail avant d'ajouter un score.")
                    .arg(fichierTravail()),
            Icone::Erreur);
    }
}

bool TMainForm::FormClose() {
    const QString travail = fichierTravail();
    if (feuille_ == nullptr || feuille_->chemin() != travail) {
        // An opened sheet has nothing to save. A leftover working file is kept
        // aside, unless another window keeps its new sheet in it.
        if (etat_.NewSave != travail) {
            Verrou travailLibre;
            if (travailLibre.prend(travail, 0))
                metDeCoteTravail();
        }
        feuille_.reset();
        return true;
    }
    if (!travailAContenu(travail)) {
        feuille_.reset();
        return true; // no game recorded: nothing to ask, nothing to change
    }
    DialogueFichier enregistrer;
    enregistrer.nomInitial = QStringLiteral("nouveau.qvl");
    enregistrer.extension = QStringLiteral("qvl");
    enregistrer.filtres = filtresFeuille();
    enregistrer.confirmeEcrasement = true;
    const auto nom = interaction_.fichierAEnregistrer(this, enregistrer);
    if (!nom) {
        // The count as the file now says, whoever wrote it last.
        if (feuille_->changementSurDisque() != Changement::Aucun)
            (void)feuille_->relit();
        const qint32 parties = feuille_->nombreParties();
        const QString texte =
            parties == 1
                ? tr("Vous n'avez pas choisi de nom de fichier : la partie de cette feuille "
                     "sera perdue.\nFermer quand même ?")
                : tr("Vous n'avez pas choisi de nom de fichier : les %1 parties de cette feuille "
                     "seront perdues.\nFermer quand même ?")
                      .arg(parties);
        if (!interaction_.question(this, rsAttention(), texte, Icone::Question, Reponse::Non))
            return false;
        QFile::remove(travail);
        feuille_.reset();
        return true;
    }
    // The save itself refuses a lock file's name and a sheet another window
    // holds; the working file must still be what this window wrote.
    if (!feuilleIntacte())
        return false;
    const Resultat<Sauvegarde> sauvegarde = feuille_->sauveSous(*nom, fichierPointeur());
    if (!sauvegarde) {
        interaction_.message(
            this, rsErreur(),
            tr("La feuille n'a pas été enregistrée : %1\nLes parties restent dans « %2 ». "
               "Fermez à nouveau et choisissez un autre nom ou un autre dossier.")
                .arg(sauvegarde.message(), travail),
            Icone::Erreur);
        return false;
    }
    if (!sauvegarde->avertissement.isEmpty())
        interaction_.message(this, rsErreur(), sauvegarde->avertissement, Icone::Avertissement);
    feuille_.reset();
    return true;
}

bool TMainForm::feuilleIntacte() {
    const QString& chemin = etat_.NewSave;
    if (feuille_ == nullptr || feuille_->chemin() != chemin || feuille_->lectureSeule()) {
        // No sheet held (another window kept this folder's new sheet): taken now if free.
        OuvertureFeuille options;
        options.creation = true;
        auto ouverte = FeuilleOuverte::ouvre(chemin, options);
        if (!ouverte) {
            const bool travail = chemin == fichierTravail();
            interaction_.message(
                this, rsErreur(),
                ouverte.message() + QLatin1Char('\n') +
                    (travail ? tr("Rien n'a été écrit. Une autre fenêtre de Quorvel tient une "
                                  "nouvelle feuille dans ce dossier : ajoutez les scores dans "
                                  "cette fenêtre-là, ou ouvrez une feuille enregistrée.")
                             : tr("Rien n'a été écrit. Ajoutez les scores dans la fenêtre qui a "
                                  "ouvert cette feuille.")),
                Icone::Erreur);
            return false;
        }
        tient(std::move(*ouverte));
    }
    const Changement c = feuille_->changementSurDisque();
    if (c == Changement::Aucun)
        return true;
    if (c == Changement::Supprime) {
        // Never recreated with only the next game: the screen keeps what it
        // showed, the only copy left of the totals.
        interaction_.message(
            this, rsErreur(),
            texteChangement(c, chemin) + QLatin1Char('\n') +
                tr("Rien n'a été écrit et la feuille n'a pas été recréée. Remettez le fichier à "
                   "sa place pour continuer, ou appuyez sur « remise a zero » pour commencer une "
                   "nouvelle feuille."),
            Icone::Erreur);
        return false;
    }
    interaction_.message(
        this, rsErreur(),
        texteChangement(c, chemin) + QLatin1Char('\n') +
            tr("Rien n'a été écrit. La fenêtre montre maintenant la feuille telle qu'elle est sur "
               "le disque : vérifiez-la, puis recommencez."),
        Icone::Avertissement);
    rechargeFeuille();
    return false;
}

void TMainForm::rechargeFeuille() {
    // The sheet as it now is, read from scratch; a removed one is not there
    // to show, and the screen keeps what it showed.
    if (feuille_ == nullptr || !QFileInfo::exists(etat_.NewSave))
        return;
    // The list stays where it was scrolled.
    const int defilement = ListeParties->verticalScrollBar()->value();
    if (const Resultat<Fait> lu = feuille_->relit(); !lu) {
        interaction_.message(this, rsErreur(), lu.message(), Icone::Erreur);
        return;
    }
    videFenetre();
    charge();
    ListeParties->doItemsLayout(); // the scroll range must count the rows
    ListeParties->verticalScrollBar()->setValue(defilement);
    if (form3_ != nullptr && form3_->isVisible())
        form3_->update();
    if (form2_ != nullptr && form2_->isVisible())
        form2_->FormShow();
}

void TMainForm::noteFeuille() {
    if (feuille_ != nullptr)
        (void)feuille_->relit();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (postIt_ != nullptr)
        postIt_->ferme();
    emit fermee();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!dejaMontree_) {
        dejaMontree_ = true;
        if (const QScreen* ecran = screen())
            move(ecran->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void TMainForm::FormShow() {
    ComboCarte1->setCurrentIndex(0);
    ComboCarte2->setCurrentIndex(0);
    ComboCarte1Change();
}

void TMainForm::ComboCarte1Change() {
    Label8->setText(valeurPaire(ComboCarte1->currentIndex(), ComboCarte2->currentIndex()));
}

// ---------------------------------------------------------------- the dealer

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

// ---------------------------------------------------------------- roster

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
    const std::optional<int> autre = slotDuNom(noms, noms[q], q);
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
    // The box shows the name as it is kept: no blank around it, no TAB.
    const QString texte = faitNom(Nom[q]->text());
    if (texte != Nom[q]->text())
        Nom[q]->setText(texte);
    if (!nomAccepte(q))
        return false;
    // A name corrected once games were recorded: they may take it too.
    if (const QString ancien = etat_.Joueur[q].Noms; !ancien.isEmpty() && !texte.isEmpty() &&
                                                     texte != ancien &&
                                                     renommeDansLesParties(ancien, texte))
        return true;
    etat_.Joueur[q].Noms = texte;
    if (q <= 2) {
        if (!texte.isEmpty())
            Score[q]->show();
        regleLargeurColonnes();
        setCelluleListe(q, 0, texte);
        return true;
    }
    if (q == 3) {
        if (texte.isEmpty()) {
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
        return true;
    }
    if (texte.isEmpty()) {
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
    return true;
}

void TMainForm::Nom3KeyPress(int q) {
    // The text is looked at before the key changes it.
    if (q >= 3 && q <= 6)
        Nom[q + 1]->setVisible(!Nom[q]->text().isEmpty());
}

// ---------------------------------------------------------------- a game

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

DestinationPartie TMainForm::destination() {
    DestinationPartie d;
    d.tientPartie = [this](qint32 n) { return feuille_ != nullptr && feuille_->tientPartie(n); };
    d.changee = [this]() -> std::optional<QString> {
        if (feuille_ == nullptr)
            return std::nullopt;
        const Changement c = feuille_->changementSurDisque();
        if (c == Changement::Aucun)
            return std::nullopt;
        return texteChangement(c, feuille_->chemin());
    };
    d.enregistre = [this](const PartieAEnregistrer& partie) -> Resultat<PartieEnregistree> {
        if (feuille_ == nullptr)
            return ErreurFeuille{ErreurFeuille::Genre::Fichier,
                                 tr("Aucune feuille n'est ouverte.")};
        return feuille_->enregistre(etat_, partie);
    };
    return d;
}

void TMainForm::montreEchec(const ErreurFeuille& erreur) {
    const bool changee = erreur.genre == ErreurFeuille::Genre::Changee;
    interaction_.message(this, rsErreur(), erreur.message,
                         changee ? Icone::Avertissement : Icone::Erreur);
    if (changee)
        rechargeFeuille(); // the object read it again: the window shows it
}

void TMainForm::AjouterScoreClick() {
    const std::optional<TailleTable> table = tailleDesBoites();
    if (!table)
        return;
    const TailleTable taille = *table;
    const qint64 suivant = static_cast<qint64>(compteurEntier()) + 1;
    if (formUnScore_ == nullptr)
        return;
    if (suivant > std::numeric_limits<qint32>::max()) {
        interaction_.message(this, rsErreur(),
                             tr("La feuille compte déjà %1 parties, le plus grand nombre qu'elle "
                                "puisse tenir : commencez une nouvelle feuille.")
                                 .arg(compteurEntier()),
                             Icone::Erreur);
        return;
    }
    if (!feuilleIntacte())
        return;
    const qint32 numero = static_cast<qint32>(suivant);
    const int enJeu = taille.Nombre + taille.Morts;
    const int donne = donneur();
    formUnScore_->setDonneur(donne);
    // "Ok" hands the game to the open sheet, which writes it once.
    if (formUnScore_->ouvre(numero) == QDialog::Accepted && formUnScore_->enregistree()) {
        const PartieEnregistree partie = *formUnScore_->enregistree();
        for (int k = 1; k <= NbSlots; ++k)
            etat_.Joueur[k].Total = partie.totaux[k];
        if (partie.correction) {
            // A game replaced under its number: every later total follows.
            suitLaFeuille();
            return;
        }
        donneur_ = donneurSuivant(donne, enJeu);
        montreDonneur();
        rafraichitApresPartie(partie.numero);
        // A game replaced below the sheet's last: the counter keeps the
        // sheet's count, so the next game takes the next free number.
        const qint32 tenues = partie.parties;
        if (tenues > compteurEntier()) {
            Edit13->setText(QString::number(tenues));
            etat_.Parties = tenues < std::numeric_limits<qint32>::max() ? tenues + 1 : tenues;
            formUnScore_->setNumero(etat_.Parties);
        }
    } else if (formUnScore_->feuilleChangee()) {
        rechargeFeuille(); // the entry said why nothing was written
    }
}

void TMainForm::rafraichitApresPartie(qint32 numero) {
    Edit13->setText(QString::number(numero));
    for (int k = 1; k <= NbSlots; ++k) {
        const qint32 total = etat_.Joueur[k].Total;
        Score[k]->setText(avecSigne(total));
        coloreTexte(*Score[k], couleurDuSigne(total));
    }
    etat_.Parties = compteurEntier();
    // A number far beyond the list (a sheet announcing absurdly many games)
    // takes the next row rather than creating every row in between.
    int ligne = etat_.Parties;
    if (ligne > nbLignesListe() - 1) {
        if (static_cast<qint64>(ligne) - (nbLignesListe() - 1) > partiesSansSectionMax)
            ligne = nbLignesListe();
        setNbLignesListe(ligne + 1);
    }
    setCelluleListe(0, ligne, Edit13->text());
    for (int k = 1; k <= NbSlots; ++k)
        if (k <= 3 || !Nom[k]->text().isEmpty())
            setCelluleListe(k, ligne, Score[k]->text());
    // The new game is in sight, however long the evening.
    if (ligne >= 1 && ligne <= ListeParties->model()->rowCount()) {
        ListeParties->doItemsLayout(); // the scroll range must count the new row
        ListeParties->scrollTo(ListeParties->model()->index(ligne - 1, 0));
    }
    montreRaisonsStatsGraphes();
    if (etat_.Parties < std::numeric_limits<qint32>::max())
        ++etat_.Parties;
    if (formUnScore_ != nullptr)
        formUnScore_->setNumero(etat_.Parties);
    if (celluleListe(1, 0).isEmpty())
        for (int k = 1; k <= NbSlots; ++k)
            if (k <= 3 || !Nom[k]->text().isEmpty())
                setCelluleListe(k, 0, Nom[k]->text());
    // From the open sheet: a recording has just written it.
    if (feuille_ != nullptr)
        ChargeStats(etat_, feuille_->texte(), totauxAffiches(), compteurEntier());
    if (form3_ != nullptr && form3_->isVisible())
        form3_->update();
    if (form2_ != nullptr && form2_->isVisible())
        form2_->FormShow();
}

// ---------------------------------------------------------------- buttons and keys

void TMainForm::montreRaisonsStatsGraphes() {
    // Why the buttons open nothing yet, said before the user even clicks.
    const bool assez = nbLignesListe() > 3;
    BtnStats->setToolTip(assez ? tr("Les statistiques de chaque joueur")
                               : tr("Les statistiques s'ouvrent à partir de trois parties."));
    BtnGraph->setToolTip(assez ? tr("Le total de chaque joueur, partie après partie")
                               : tr("Le graphique s'ouvre à partir de trois parties."));
}

bool TMainForm::assezDeParties(const QString& raison) {
    if (nbLignesListe() > 3)
        return true;
    interaction_.message(this, tr("Quorvel"), raison.arg(std::max(nbLignesListe() - 1, 0)),
                         Icone::Information);
    return false;
}

void TMainForm::BtnStatsClick() {
    if (feuille_ != nullptr)
        ChargeStats(etat_, feuille_->texte(), totauxAffiches(), compteurEntier());
    if (!assezDeParties(tr("Les statistiques s'ouvrent à partir de trois parties ; la liste "
                           "n'en compte que %1.")))
        return;
    if (form2_ != nullptr) {
        form2_->show();
        form2_->raise();
    }
}

void TMainForm::BtnGraphClick() {
    if (!assezDeParties(tr("Le graphique s'ouvre à partir de trois parties ; la liste n'en "
                           "compte que %1.")))
        return;
    if (form3_ != nullptr) {
        form3_->show();
        form3_->raise();
    }
}

void TMainForm::choisitLangueAide(const QString& langue) {
    langueAide_ = langue;
}

void TMainForm::BtnHelpClick() {
    const PageAide aide = cherchePageAide(langueAide_, QDir::currentPath());
    if (aide.page.isEmpty()) {
        interaction_.message(
            this, rsErreur(),
            tr("La page d'aide est introuvable : ni « %1 » ni « %2 » n'existe.\nCopiez le dossier "
               "« html » livré avec Quorvel dans le dossier de travail, ou réinstallez Quorvel.")
                .arg(QDir::toNativeSeparators(aide.locale),
                     QDir::toNativeSeparators(aide.installee)),
            Icone::Avertissement);
        return;
    }
    if (!interaction_.ouvreAdresse(QUrl::fromLocalFile(aide.page)))
        interaction_.message(this, rsErreur(),
                             tr("Le navigateur n'a pas pu ouvrir la page d'aide « %1 ». Ouvrez ce "
                                "fichier avec votre navigateur.")
                                 .arg(QDir::toNativeSeparators(aide.page)),
                             Icone::Avertissement);
}

void TMainForm::Label11DblClick() {
    // A failure to open the site is not reported.
    interaction_.ouvreAdresse(QUrl::fromUserInput(Label11->text()));
}

void TMainForm::exporte() {
    // The sheet shown; read once, read only, when this window holds none.
    std::unique_ptr<FeuilleOuverte> lue;
    const FeuilleOuverte* feuille = feuille_.get();
    if (feuille == nullptr) {
        OuvertureFeuille options;
        options.lectureSeule = true;
        options.creation = true;
        auto ouverte = FeuilleOuverte::ouvre(etat_.NewSave, options);
        if (!ouverte) {
            interaction_.message(this, rsErreur(), ouverte.message(), Icone::Erreur);
            return;
        }
        lue = std::move(*ouverte);
        feuille = lue.get();
    }
    QString erreur;
    if (!ExportDonnees(feuille->texte(), fichierExport(), &erreur)) {
        interaction_.message(this, rsErreur(), erreur, Icone::Erreur);
        return;
    }
    interaction_.message(
        this, tr("Quorvel"),
        tr("Les parties ont été exportées dans « %1 ».")
            .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(fichierExport()))),
        Icone::Information);
}

// ---------------------------------------------------------------- the game list

void TMainForm::ListePartiesMouseDown(Qt::MouseButton bouton, QPoint pointListe) {
    const QPoint cellule = celluleSous(pointListe);
    const int c = cellule.x();
    const int r = cellule.y();
    if (bouton == Qt::RightButton) {
        if (postIt_ == nullptr)
            return;
        postIt_->vide();
        if (r == 0 && c > 0 && c <= NbSlots) {
            afficheResume(c);
        } else if (r >= 1 && r < nbLignesListe()) {
            if (const std::optional<qint32> n = grille_->numero(r); n && feuille_ != nullptr)
                for (const QString& ligne : feuille_->detail(*n))
                    postIt_->ajouteLigne(ligne);
        } else {
            postIt_->ajouteLigne(
                tr("Quorvel 2, la feuille de marque du Tarot, par l'équipe de Quorvel"));
        }
        postIt_->placeListe(pointListe - ListeParties->contentsRect().topLeft(), *ListeParties,
                            *this);
        postIt_->montre();
    } else if (bouton == Qt::LeftButton && r >= 1 && r < nbLignesListe()) {
        annuleOuRestaure(r);
    }
}

void TMainForm::ListePartiesMouseUp() {
    if (postIt_ != nullptr)
        postIt_->ferme();
}

void TMainForm::afficheResume(int c) {
    if (feuille_ != nullptr)
        ChargeStats(etat_, feuille_->texte(), totauxAffiches(), compteurEntier());
    for (const QString& ligne : resumeJoueur(etat_.Joueur[c], compteurEntier()))
        postIt_->ajouteLigne(ligne);
}

void TMainForm::annuleOuRestaure(int ligne) {
    const std::optional<qint32> numero = grille_->numero(ligne);
    if (!numero)
        return; // a row without a game number holds no game
    if (!feuilleIntacte())
        return;
    const Annulation annulation = feuille_->annulation(*numero);
    // Enter and Escape keep the game as it is.
    const int reponse =
        interaction_.choix(this, rsAttention(), annulation.question, Icone::Aucune,
                           {tr("Oui"), tr("Non"), tr("Corriger…")}, reponseNon, reponseNon);
    if (reponse == reponseCorriger) {
        corrigePartie(*numero);
        return;
    }
    if (reponse != reponseOui)
        return;
    // Changed while the question was up: nothing is written.
    if (!feuilleIntacte())
        return;
    if (const Resultat<Annulation> r = feuille_->basculeVisibilite(*numero); !r) {
        montreEchec(r.erreur());
        return;
    }
    LbHistorique->hide(); // what it said was undone is no longer the last word
    suitLaFeuille();
}

void TMainForm::corrigePartie(qint32 numero) {
    if (formUnScore_ == nullptr || !feuilleIntacte())
        return;
    const std::optional<PartieRelue> partie = feuille_->partie(numero);
    if (!partie) {
        interaction_.message(this, rsErreur(),
                             tr("La feuille « %1 » n'a pas de partie n°%2 : il n'y a rien à "
                                "corriger. Cliquez sur la ligne d'une partie enregistrée.")
                                 .arg(QDir::toNativeSeparators(etat_.NewSave))
                                 .arg(numero),
                             Icone::Erreur);
        return;
    }
    const std::optional<TailleTable> table = tailleDesBoites();
    if (!table)
        return;
    // A correction keeps the table: say so before any question is asked.
    if (feuille_->chargee().general) {
        const TailleTable stockee = tailleStockee(feuille_->texte());
        if (stockee.Nombre != table->Nombre || stockee.Morts != table->Morts) {
            interaction_.message(
                this, rsErreur(),
                tr("La partie n°%1 ne peut pas être corrigée ainsi : la feuille se joue à %2 "
                   "joueurs dont %3 mort(s), les noms et les boutons « morts » de la fenêtre en "
                   "donnent %4 dont %5 mort(s). Remettez les joueurs de la feuille, puis "
                   "corrigez la partie.")
                    .arg(numero)
                    .arg(stockee.Nombre + stockee.Morts)
                    .arg(stockee.Morts)
                    .arg(table->Nombre + table->Morts)
                    .arg(table->Morts),
                Icone::Erreur);
            return;
        }
    }
    if (formUnScore_->ouvreCorrection(*partie) == QDialog::Accepted) {
        LbHistorique->hide();
        suitLaFeuille();
    } else if (formUnScore_->feuilleChangee()) {
        rechargeFeuille(); // the entry said why nothing was written
    }
}

// ---------------------------------------------------------------- undo and redo

void TMainForm::defait() {
    parcourtHistorique(false);
}

void TMainForm::refait() {
    parcourtHistorique(true);
}

void TMainForm::parcourtHistorique(bool refaire) {
    if (feuille_ == nullptr || (refaire ? !feuille_->peutRefaire() : !feuille_->peutDefaire())) {
        montreHistorique(refaire ? tr("Rien à refaire.") : tr("Rien à défaire."));
        return;
    }
    // Another program's change is never written over: told, and shown.
    if (!feuilleIntacte())
        return;
    const Resultat<QString> r = refaire ? feuille_->refait() : feuille_->defait();
    if (!r) {
        interaction_.message(this, rsErreur(), r.message(),
                             r.genre() == ErreurFeuille::Genre::Changee ? Icone::Avertissement
                                                                        : Icone::Erreur);
        return;
    }
    suitLaFeuille();
    montreHistorique(refaire ? tr("Refait : %1 (Ctrl+Z pour défaire)").arg(*r)
                             : tr("Défait : %1 (Ctrl+Maj+Z pour refaire)").arg(*r));
}

void TMainForm::montreHistorique(const QString& texte) {
    // One line: a long name is shortened in its middle, the whole text stays
    // in the tooltip.
    const QFontMetrics mesure(LbHistorique->font());
    LbHistorique->setText(mesure.elidedText(texte, Qt::ElideMiddle, LbHistorique->width()));
    LbHistorique->setToolTip(texte);
    LbHistorique->show();
    effaceHistorique_->start();
}

void TMainForm::suitLaFeuille() {
    if (feuille_ != nullptr && feuille_->existe()) {
        // The window shows the sheet as the object holds it: nothing is read.
        const int defilement = ListeParties->verticalScrollBar()->value();
        videFenetre();
        charge();
        ListeParties->doItemsLayout(); // the scroll range must count the rows
        ListeParties->verticalScrollBar()->setValue(defilement);
    } else {
        // Its first game undone, a new sheet has no file any more: the window
        // is empty again, with the names as they were typed.
        std::array<QString, NbSlots + 1> noms{};
        for (int k = 1; k <= NbSlots; ++k)
            noms[k] = Nom[k]->isHidden() ? QString() : Nom[k]->text();
        videFenetre();
        for (int k = 1; k <= NbSlots && !noms[k].isEmpty(); ++k) {
            Nom[k]->setText(noms[k]);
            Nom[k]->show();
            NomEditingDone(k);
        }
    }
    if (postIt_ != nullptr)
        postIt_->ferme();
    if (form3_ != nullptr && form3_->isVisible())
        form3_->update();
    if (form2_ != nullptr && form2_->isVisible())
        form2_->FormShow();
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

// ---------------------------------------------------------------- events

bool TMainForm::eventFilter(QObject* objet, QEvent* event) {
    const bool depuisListe =
        ListeParties != nullptr &&
        (objet == ListeParties->viewport() ||
         objet == ListeParties->horizontalHeader()->viewport() ||
         objet == ListeParties->verticalHeader()->viewport() ||
         (objet->parent() == ListeParties && qobject_cast<QAbstractButton*>(objet) != nullptr));
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* touche = static_cast<QKeyEvent*>(event);
        // Key preview: the key is seen once, where it first arrives (the focus
        // widget, or the window itself), and goes on unconsumed.
        QWidget* premier = QApplication::focusWidget();
        if (premier == nullptr || !isAncestorOf(premier))
            premier = this;
        if (objet == premier) {
            if (touche->key() == Qt::Key_F1)
                BtnHelpClick();
            else if (touche->key() == Qt::Key_F2)
                exporte();
            else if (touche->matches(QKeySequence::Open)) {
                ouvreAutreFeuille();
                return true; // not a letter O for the focused box
            }
        }
        if (!touche->text().isEmpty())
            for (int q = 3; q <= 6; ++q)
                if (objet == Nom[q])
                    Nom3KeyPress(q);
        return false;
    }
    case QEvent::ShortcutOverride: {
        // In a box being typed in, Ctrl+Z and Ctrl+Shift+Z take back and redo
        // the typing while there is some; then they reach the sheet's changes.
        const auto* touche = static_cast<QKeyEvent*>(event);
        const QKeyCombination c = touche->keyCombination();
        const bool defaire = c == QKeyCombination(Qt::CTRL | Qt::Key_Z);
        const bool refaire =
            c == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || c == QKeyCombination(Qt::CTRL | Qt::Key_Y);
        if (auto* boite = qobject_cast<QLineEdit*>(objet);
            boite != nullptr && (defaire || refaire)) {
            const bool saisie =
                !boite->isReadOnly() &&
                (defaire ? touche->matches(QKeySequence::Undo) && boite->isUndoAvailable()
                         : touche->matches(QKeySequence::Redo) && boite->isRedoAvailable());
            // Accepted: the key goes to the box; otherwise to the shortcuts.
            event->setAccepted(saisie);
            return true;
        }
        return false;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A box hidden by the roster itself is not edited by the user.
        for (int k = 1; k <= NbSlots; ++k)
            if (objet == Nom[k] && !Nom[k]->isHidden() && !rendLeFocus_ &&
                reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                NomEditingDone(k);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (depuisListe) {
            const auto* souris = static_cast<QMouseEvent*>(event);
            const QPoint point =
                static_cast<QWidget*>(objet)->mapTo(ListeParties, souris->position().toPoint());
            ListePartiesMouseDown(souris->button(), point);
            return true;
        }
        if (objet == Label11 && event->type() == QEvent::MouseButtonDblClick) {
            Label11DblClick();
            return true;
        }
        for (int k = 1; k <= NbSlots; ++k)
            if (objet == Donneur[k] &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                choisitDonneur(k);
                return true;
            }
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A name box shown or hidden: its marker's place goes with it.
        for (int k = 1; k <= NbSlots; ++k)
            if (objet == Nom[k])
                montreDonneur();
        break;
    case QEvent::MouseButtonRelease:
        if (depuisListe) {
            ListePartiesMouseUp();
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(objet, event);
}
