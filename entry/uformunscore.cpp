#include "entry/uformunscore.h"

#include "core/entiers.h"
#include "core/uresstrings.h"
#include "entry/udetailscore.h"
#include "entry/uselectnom.h"
#include "storage/enregistrement.h"
#include "ui/fenetres.h"
#include "ui/interaction.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

// Buttons of which at most one is down and all may be up: pressing the down
// button releases it, pressing another releases the rest. A single button is
// simply an on/off switch.
void relieSansObligation(const QList<QToolButton*>& boutons) {
    for (QToolButton* bouton : boutons) {
        QObject::connect(bouton, &QToolButton::toggled, bouton, [bouton, boutons](bool enfonce) {
            if (!enfonce)
                return;
            for (QToolButton* autre : boutons)
                if (autre != bouton)
                    autre->setChecked(false);
        });
    }
}

void colore(QLineEdit* edit, const QColor& couleur) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, couleur);
    edit->setPalette(palette);
}

QColor couleurDe(Couleur c) {
    return c == Couleur::Rouge ? QColor(Qt::red) : QColor(Qt::blue);
}

} // namespace

TFormUnScore::TFormUnScore(EtatFeuille& etat, Interaction& interaction, QWidget* fenetrePrincipale)
    : QDialog(fenetrePrincipale), etat_(etat), interaction_(interaction),
      fenetrePrincipale_(fenetrePrincipale) {
    setObjectName(QStringLiteral("FormUnScore"));
    setWindowTitle(tr("Calculer un score"));
    setFixedSize(548, 324);
    policeDialogue(*this);
    QPalette noir = palette();
    noir.setColor(QPalette::WindowText, Qt::black);
    noir.setColor(QPalette::Text, Qt::black);
    setPalette(noir);

    auto label = [this](const char* nom, const QString& texte, int x, int y) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(QLatin1String(nom));
        l->move(x, y);
        l->adjustSize();
    };
    auto edit = [this](const char* nom, const QString& texte, QRect place) {
        auto* e = new QLineEdit(texte, this);
        e->setObjectName(QLatin1String(nom));
        e->setGeometry(place);
        return e;
    };
    auto bouton = [this](const QString& texte, QStyle::StandardPixmap image, const char* nom,
                         QRect place) {
        auto* b = image == QStyle::SP_CustomBase
                      ? new QPushButton(texte, this)
                      : new QPushButton(style()->standardIcon(image), texte, this);
        b->setObjectName(QLatin1String(nom));
        b->setGeometry(place);
        b->setAutoDefault(false);
        return b;
    };

    // The frame first, so that the buttons inside it are drawn over it.
    nouveauBevel(this, QRect(16, 174, 265, 137));

    label("Label7", tr("partie n°"), 24, 16);
    Edit2 = edit("Edit2", QStringLiteral("1"), {80, 8, 65, 31});
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    QPalette gris = Edit2->palette();
    gris.setColor(QPalette::Base, gris.color(QPalette::Button));
    Edit2->setPalette(gris);
    // A longer translation of the caption ends short of its box instead of under it.
    if (auto* l7 = findChild<QLabel*>(QStringLiteral("Label7")); l7->x() + l7->width() > Edit2->x())
        l7->move(std::max(4, Edit2->x() - 3 - l7->width()), l7->y());
    label("Label1", tr("Points "), 168, 16);
    Edit1 = edit("Edit1", QStringLiteral("0"), {208, 8, 49, 31});
    label("Label2", tr("comptés par"), 264, 16);
    label("Label4", tr("nombre de bouts"), 24, 64);
    label("Label3", tr("contrat demandé"), 192, 64);
    label("Label5", tr("primes"), 408, 64);

    struct Definition {
        int numero;
        QString texte;
        QRect place;
    };
    const Definition definitions[] = {
        {1, tr("le preneur"), {345, 14, 80, 25}},
        {2, tr("la défense"), {440, 14, 80, 25}},
        {7, QStringLiteral("0"), {24, 80, 25, 25}},
        {8, QStringLiteral("1"), {53, 80, 25, 25}},
        {9, QStringLiteral("2"), {80, 80, 25, 25}},
        {10, QStringLiteral("3"), {112, 80, 25, 25}},
        {11, tr("preneur"), {24, 104, 54, 25}},
        {12, tr("défense"), {80, 104, 57, 25}},
        {3, tr("prise"), {168, 80, 65, 25}},
        {4, tr("garde"), {240, 80, 65, 25}},
        {5, tr("garde sans le chien"), {168, 104, 137, 25}},
        {6, tr("garde contre le chien"), {168, 128, 137, 25}},
        {13, tr("petit au bout"), {320, 80, 104, 25}},
        {15, tr("preneur"), {312, 104, 56, 25}},
        {19, tr("défense"), {368, 104, 57, 25}},
        {16, tr("poignée simple"), {424, 80, 109, 25}},
        {17, tr("poignée double"), {424, 104, 109, 25}},
        {18, tr("poignée triple"), {424, 128, 109, 25}},
        {20, tr("chelem annoncé"), {320, 168, 113, 25}},
        {14, tr("chelem réalisé"), {432, 168, 102, 25}},
    };
    for (const Definition& d : definitions) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton") + QString::number(d.numero));
        b->setText(d.texte);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(d.place);
        SpeedButton[d.numero] = b;
    }
    // Groups with one button always down.
    const std::initializer_list<int> exclusifs[] = {
        {1, 2}, {3, 4, 5, 6}, {7, 8, 9, 10}, {11, 12}, {15, 19}};
    for (const auto& numeros : exclusifs) {
        auto* groupe = new QButtonGroup(this);
        for (int n : numeros)
            groupe->addButton(SpeedButton[n]);
    }
    relieSansObligation({SpeedButton[16], SpeedButton[17], SpeedButton[18]});
    for (int n : {13, 14, 20})
        relieSansObligation({SpeedButton[n]});

    BitBtn1 = bouton(tr("voir le détail"), QStyle::SP_CustomBase, "BitBtn1", {32, 184, 97, 33});
    BitBtn4 = bouton(tr("CALCULER"), QStyle::SP_CustomBase, "BitBtn4", {144, 184, 121, 33});
    label("Label8", tr("le preneur marque :"), 24, 232);
    Edit3 = edit("Edit3", rsCalculer(), {144, 224, 121, 31});
    label("Label9", tr("la défense marque : "), 24, 264);
    Edit4 = edit("Edit4", rsCalculer(), {144, 256, 121, 31});
    // In bold the two captions run under the boxes at their right, which hide the colon.
    for (const char* nom : {"Label8", "Label9"}) {
        auto* l = findChild<QLabel*>(QLatin1String(nom));
        QFont maigre = l->font();
        maigre.setBold(false);
        l->setFont(maigre);
        l->adjustSize();
    }

    Commentaire = new QPlainTextEdit(this);
    Commentaire->setObjectName(QStringLiteral("Commentaire"));
    Commentaire->setGeometry(288, 200, 249, 81);
    Commentaire->setToolTip(tr("Ajoutez votre commentaire"));
    Commentaire->setFocusPolicy(Qt::ClickFocus);
    Commentaire->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Commentaire->setTabChangesFocus(true);
    QPalette creme = Commentaire->palette();
    creme.setColor(QPalette::Base, QColor(255, 251, 240));
    creme.setColor(QPalette::Text, QColor(0, 0, 128));
    Commentaire->setPalette(creme);

    OKBtn = bouton(tr("Ok"), QStyle::SP_DialogOkButton, "OKBtn", {288, 284, 77, 36});
    OKBtn->setEnabled(false);
    CancelBtn =
        bouton(tr("Annuler"), QStyle::SP_DialogCancelButton, "CancelBtn", {368, 284, 82, 36});
    HelpBtn = bouton(tr("Aide"), QStyle::SP_DialogHelpButton, "HelpBtn", {457, 284, 77, 36});

    QWidget* ordre[] = {OKBtn, CancelBtn, HelpBtn, Edit1,   Edit2,
                        Edit3, Edit4,     BitBtn4, BitBtn1, Commentaire};
    for (std::size_t i = 1; i < std::size(ordre); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);

    remetAZero();
    Commentaire->clear();

    connect(BitBtn4, &QPushButton::clicked, this, &TFormUnScore::BitBtn4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormUnScore::BitBtn1Click);
    connect(OKBtn, &QPushButton::clicked, this, &TFormUnScore::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TFormUnScore::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TFormUnScore::HelpBtnClick);

    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFormUnScore::attache(TSelectNom* selectNom, TFormDetailScore* detail) {
    selectNom_ = selectNom;
    detail_ = detail;
}

int TFormUnScore::ouvre(const QString& numero) {
    setNumero(numero);
    return interaction_.executeDialogue(*this);
}

QString TFormUnScore::numero() const {
    return Edit2->text();
}

void TFormUnScore::setNumero(const QString& numero) {
    Edit2->setText(numero);
}

SaisieScore TFormUnScore::saisie() const {
    SaisieScore s;
    s.points = Edit1->text();
    s.pointsPar = SpeedButton[2]->isChecked() ? Camp::Defense : Camp::Preneur;
    s.contrat = SpeedButton[3]->isChecked()   ? Prise
                : SpeedButton[4]->isChecked() ? Garde
                : SpeedButton[5]->isChecked() ? GardeSans
                : SpeedButton[6]->isChecked() ? GardeContre
                                              : AucunContrat;
    for (int n = 0; n <= 3; ++n)
        if (SpeedButton[7 + n]->isChecked())
            s.bouts = n;
    s.boutsPar = SpeedButton[12]->isChecked() ? Camp::Defense : Camp::Preneur;
    s.petit = SpeedButton[13]->isChecked();
    s.petitPar = SpeedButton[19]->isChecked() ? Camp::Defense : Camp::Preneur;
    s.poignee = SpeedButton[16]->isChecked()   ? Poignee::Simple
                : SpeedButton[17]->isChecked() ? Poignee::Double
                : SpeedButton[18]->isChecked() ? Poignee::Triple
                                               : Poignee::Aucune;
    s.chelemRealise = SpeedButton[14]->isChecked();
    s.chelemAnnonce = SpeedButton[20]->isChecked();
    return s;
}

void TFormUnScore::BitBtn4Click() {
    if (detail_ != nullptr)
        detail_->Memo1->clear();
    const ResultatScore r = CalculeScore(saisie(), etat_.Nombre, UnScore, LeScore);
    if (!r.ok) {
        // The missing contract is a plain notice; unreadable points are a mistake to mend.
        const Icone icone = r.erreur == rsVousNAvezPas() ? Icone::Aucune : Icone::Erreur;
        interaction_.message(this, rsErreur(), r.erreur, icone);
        return;
    }
    if (detail_ != nullptr)
        for (const QString& ligne : r.lignes)
            detail_->Memo1->appendPlainText(ligne);
    Edit3->setText(r.texteAttaque);
    colore(Edit3, couleurDe(r.couleurAttaque));
    Edit4->setText(r.texteDefense);
    colore(Edit4, couleurDe(r.couleurDefense));
    OKBtn->setEnabled(true);
}

void TFormUnScore::BitBtn1Click() {
    if (detail_ != nullptr)
        interaction_.executeDialogue(*detail_);
}

void TFormUnScore::remplitListe(int dernierSlot, std::initializer_list<quint8> exclus) {
    selectNom_->ListBox1->clear();
    for (int n = 1; n <= dernierSlot && n <= NbSlots; ++n) {
        const QString& nom = etat_.Joueur[static_cast<std::size_t>(n)].Noms;
        if (nom.isEmpty() || std::find(exclus.begin(), exclus.end(), n) != exclus.end())
            continue;
        selectNom_->ListBox1->addItem(nom);
    }
}

bool TFormUnScore::demande(const QString& question, quint8 TUnScore::*role) {
    selectNom_->Label1->setText(question);
    const int resultat = interaction_.executeDialogue(*selectNom_);
    return resultat == QDialog::Accepted && UnScore.*role != 0;
}

void TFormUnScore::OKBtnClick() {
    // The figures are stored as integers: refuse anything else before asking anything.
    const std::optional<qint32> attaque = lisEntier(Edit3->text());
    const std::optional<qint32> defense = lisEntier(Edit4->text());
    if (!attaque || !defense) {
        interaction_.message(this, rsErreur(), rsScoreInvalide(), Icone::Erreur);
        return;
    }
    if (selectNom_ == nullptr)
        return;

    UnScore.Preneur = 0;
    UnScore.Appele = 0;
    UnScore.Mort1 = 0;
    UnScore.Mort2 = 0;

    remplitListe(etat_.Nombre + etat_.Morts, {});
    if (!demande(rsQuiTaitLePre(), &TUnScore::Preneur)) {
        interaction_.message(this, rsErreur(), rsVousNAvezPas3(), Icone::Erreur);
        UnScore.Preneur = 0;
        return;
    }
    if (etat_.Nombre == 5) {
        // Same list, taker still selected: he may have called himself.
        if (!demande(rsQuiTenezAvec(), &TUnScore::Appele)) {
            interaction_.message(this, rsErreur(), rsVousNAvezPas4(), Icone::Erreur);
            UnScore.Preneur = UnScore.Appele = 0;
            return;
        }
    }
    if (etat_.Morts > 0) {
        remplitListe(NbSlots, {UnScore.Preneur, UnScore.Appele});
        if (!demande(rsQuiJouaitLeM(), &TUnScore::Mort1)) {
            interaction_.message(this, rsErreur(), rsVousNAvezPas5(), Icone::Erreur);
            UnScore.Preneur = UnScore.Appele = UnScore.Mort1 = 0;
            return;
        }
    }
    if (etat_.Morts == 2) {
        remplitListe(NbSlots, {UnScore.Preneur, UnScore.Appele, UnScore.Mort1});
        if (!demande(rsSecondMort(), &TUnScore::Mort2)) {
            interaction_.message(this, rsErreur(), rsVousNAvezPas6(), Icone::Erreur);
            UnScore.Preneur = UnScore.Appele = UnScore.Mort1 = UnScore.Mort2 = 0;
            return;
        }
    }
    if (mortAvecRole(UnScore, etat_.Morts)) {
        const QString guillemet(u'"');
        interaction_.message(this, rsErreur(),
                             guillemet + formate(rsUnJoueurMort(), {guillemet, guillemet}) +
                                 guillemet,
                             Icone::Erreur);
        return;
    }

    PartieAEnregistrer partie;
    partie.numero = numero();
    partie.roles = UnScore;
    partie.leScore = LeScore;
    partie.attaque = *attaque;
    partie.defense = *defense;
    partie.saisie = saisie();
    partie.commentaire = Commentaire->toPlainText();
    const ResultatEnregistrement r = enregistrePartie(etat_, partie);
    if (!r.ok) {
        // Nothing was changed: the user may free the disk and press "Ok" again.
        interaction_.message(this, rsErreur(), r.erreur, Icone::Erreur);
        return;
    }
    remetAZero();
    accept();
}

void TFormUnScore::remetAZero() {
    Edit1->setText(QStringLiteral("0"));
    for (int n : {1, 11, 15, 9, 4})
        SpeedButton[n]->setChecked(true);
    for (int n : {16, 17, 18, 20, 14, 13})
        SpeedButton[n]->setChecked(false);
    for (QLineEdit* e : {Edit3, Edit4}) {
        colore(e, Qt::black);
        e->setText(rsCalculer());
    }
    OKBtn->setEnabled(false);
}

void TFormUnScore::CancelBtnClick() {
    reject();
}

void TFormUnScore::HelpBtnClick() {
    emit aideDemandee();
}

TFormUnScore::Placement TFormUnScore::placement(int largeurBureau, const QRect& principale,
                                                const QSize& dialogue) {
    Placement p;
    p.gauchePrincipale = principale.left();
    if (qint64{principale.width()} + dialogue.width() >= largeurBureau)
        return p;
    p.deplace = true;
    if (qint64{principale.left()} + principale.width() + dialogue.width() > largeurBureau)
        p.gauchePrincipale = largeurBureau - principale.width() - dialogue.width();
    p.dialogue = QPoint(p.gauchePrincipale + principale.width() + 2, principale.top() + 10);
    return p;
}

void TFormUnScore::FormActivate() {
    const QScreen* ecran = screen();
    if (fenetrePrincipale_ != nullptr && ecran != nullptr) {
        const Placement p = placement(ecran->availableGeometry().width(),
                                      fenetrePrincipale_->frameGeometry(), frameGeometry().size());
        if (p.deplace) {
            if (p.gauchePrincipale != fenetrePrincipale_->x())
                fenetrePrincipale_->move(p.gauchePrincipale, fenetrePrincipale_->y());
            move(p.dialogue);
        }
    }
    Edit1->setFocus();
}

bool TFormUnScore::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TFormUnScore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
}

void TFormUnScore::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit aideDemandee();
        return;
    }
    QDialog::keyPressEvent(event);
}
