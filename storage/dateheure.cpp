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

QDateTime dateHeureOrigine() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}
