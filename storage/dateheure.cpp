#include "storage/dateheure.h"

namespace {

const QString& formatDate() {
    static const QString f = QStringLiteral("dd/MM/yyyy");
    return f;
}

const QString& formatDateHeure() {
    static const QString f = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    return f;
}

// Two or four ASCII digits at t[debut..debut+n), or -1.
int chiffres(QStringView t, qsizetype debut, qsizetype n) {
    int v = 0;
    for (qsizetype i = debut; i < debut + n; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + int(c - u'0');
    }
    return v;
}

// A stored text of the exact form dd/MM/yyyy or dd/MM/yyyy HH:mm:ss (years
// 1000 to 9999) is shown as it stands, or as its date alone at midnight; true
// when the text had that form, with resultat set (empty when the date or the
// time does not exist).
bool formeExacte(QStringView t, QString& resultat) {
    if ((t.size() != 10 && t.size() != 19) || t[2] != u'/' || t[5] != u'/')
        return false;
    const int jour = chiffres(t, 0, 2);
    const int mois = chiffres(t, 3, 2);
    const int annee = chiffres(t, 6, 4);
    if (jour < 0 || mois < 0 || annee < 1000)
        return false;
    int h = 0;
    int mi = 0;
    int s = 0;
    if (t.size() == 19) {
        if (t[10] != u' ' || t[13] != u':' || t[16] != u':')
            return false;
        h = chiffres(t, 11, 2);
        mi = chiffres(t, 14, 2);
        s = chiffres(t, 17, 2);
        if (h < 0 || mi < 0 || s < 0)
            return false;
    }
    if (!QDate::isValid(annee, mois, jour) || !QTime::isValid(h, mi, s)) {
        resultat.clear();
        return true;
    }
    resultat = (h == 0 && mi == 0 && s == 0 ? t.left(10) : t).toString();
    return true;
}

} // namespace

QString texteDateHeure(const QDateTime& quand) {
    if (!quand.isValid())
        return texteDateHeure(dateHeureOrigine());
    if (quand.time() == QTime(0, 0))
        return quand.date().toString(formatDate());
    return quand.toString(formatDateHeure());
}

QDateTime lisDateHeure(const QString& texte, const QDateTime& defaut) {
    const QString t = texte.trimmed();
    // Fixed-width forms only: 10 characters for the date, 19 with the time.
    // A stored time is what the clock showed: it is read as such, in UTC, so
    // that no time zone can move it or find it in a daylight-saving gap.
    if (t.size() != 10 && t.size() != 19)
        return defaut;
    const QDate d = QDate::fromString(t.left(10), formatDate());
    QTime h(0, 0);
    if (t.size() == 19)
        h = t[10] == u' ' ? QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss")) : QTime();
    if (!d.isValid() || !h.isValid())
        return defaut;
    return QDateTime(d, h, Qt::UTC);
}

QString texteDateHeureStocke(const QString& valeur) {
    const QString t = valeur.trimmed();
    // The form the program writes is read by hand: no date parser per game.
    if (QString rapide; formeExacte(t, rapide))
        return rapide.isEmpty() ? dateHeureOrigine().date().toString(formatDate()) : rapide;
    if (t.size() == 10 || t.size() == 19) {
        const QDate d = QDate::fromString(t.left(10), formatDate());
        QTime h(0, 0);
        if (t.size() == 19)
            h = t[10] == u' ' ? QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss")) : QTime();
        if (d.isValid() && h.isValid())
            return h == QTime(0, 0) ? d.toString(formatDate())
                                    : d.toString(formatDate()) + u' ' + h.toString(u"HH:mm:ss");
    }
    return dateHeureOrigine().date().toString(formatDate());
}

QDateTime dateHeureOrigine() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}
