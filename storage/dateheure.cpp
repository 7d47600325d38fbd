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
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, formatDate());
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    } else if (t.size() == 19) {
        const QDateTime dt = QDateTime::fromString(t, formatDateHeure());
        if (dt.isValid())
            return dt;
    }
    return defaut;
}

QString texteDateHeureStocke(const QString& valeur) {
    const QString t = valeur.trimmed();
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
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}
