#pragma once

// The one result of every operation on a sheet: a value, or an error saying
// what went wrong and what to do.

#include <QString>
#include <utility>
#include <variant>

struct ErreurFeuille {
    enum class Genre {
        Refus,   // the change itself was refused (a number, a role, a figure, a name)
        Fichier, // the file cannot be read or written
        Changee, // another program changed the file since it was last read or written
        Tenue,   // another program holds the sheet's lock
    };
    Genre genre = Genre::Fichier;
    QString message; // names the file and says what to do
};

// For an operation that gives nothing back but its success.
struct Fait {};

template <typename T> class [[nodiscard]] Resultat {
public:
    Resultat(T valeur) : v_(std::in_place_index<0>, std::move(valeur)) {}
    Resultat(ErreurFeuille erreur) : v_(std::in_place_index<1>, std::move(erreur)) {}
    static Resultat echec(ErreurFeuille::Genre genre, QString message) {
        return Resultat(ErreurFeuille{genre, std::move(message)});
    }

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& operator*() { return std::get<0>(v_); }
    const T& operator*() const { return std::get<0>(v_); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    // Only on failure.
    const ErreurFeuille& erreur() const { return std::get<1>(v_); }
    ErreurFeuille::Genre genre() const { return erreur().genre; }
    const QString& message() const { return erreur().message; }

private:
    std::variant<T, ErreurFeuille> v_;
};
