#pragma once

// The sheet's text as UTF-8 bytes: checking it as the sheet has always been
// decoded, and converting the UTF-16 or UTF-32 text a byte-order mark names.

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QtGlobal>

// How much of some bytes is UTF-8 text. A character cut short by the end of
// the bytes is left out of the text without error, as a stream decoder drops
// it; any other ill-formed byte is an error and reads as U+FFFD.
struct ControleUtf8 {
    qsizetype longueur = 0; // the bytes of the text: all but a cut-short last character
    bool valide = true;
};
ControleUtf8 controleUtf8(const char* octets, qsizetype n);

// The length of the well-formed UTF-8 character at o[i] (1 to 4), or 0
// when the byte there starts none; *coupe is set when the bytes end inside a
// character whose bytes were right so far.
int caractereUtf8(const unsigned char* o, qsizetype i, qsizetype n, bool* coupe);

// The bytes without a character cut short by their end (see controleUtf8),
// found from their last four bytes.
qsizetype sansCaractereCoupe(const char* octets, qsizetype n);

// UTF-8 bytes of the sheet's text as text: each ill-formed byte becomes
// U+FFFD, and a U+FEFF they begin with stays a character (the file's own
// mark was left out before; QString::fromUtf8 alone would drop it).
QString texteUtf8(QByteArrayView octets);

// Whether n bytes are well-formed UTF-8 from end to end.
bool estUtf8(const char* octets, qsizetype n);

// The most bytes the UTF-8 form of n bytes of UTF-16 or UTF-32 text takes.
qsizetype tailleUtf8Max(qsizetype n, QStringConverter::Encoding encodage);

// The room a conversion in place needs before its source: the UTF-8 form of
// n bytes of UTF-16 may outgrow them by half; that of UTF-32 never does.
qsizetype margeConversion(qsizetype n, QStringConverter::Encoding encodage);

// Writes the UTF-8 form of n bytes of UTF-16 or UTF-32 text (its mark
// already left out) to `dest` and returns its length, through Qt's decoder
// and encoder, a piece at a time. `dest` may lie up to margeConversion()
// bytes before `source` in the same buffer: every byte is read before
// anything is written over it. A code unit that is no character (a lone
// surrogate, a value beyond U+10FFFF) becomes U+FFFD and clears *intact;
// trailing bytes short of a code unit are dropped.
qsizetype versUtf8(const char* source, qsizetype n, QStringConverter::Encoding encodage, char* dest,
                   bool* intact);
