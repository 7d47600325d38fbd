// The cost of the windows on a sheet, by sheet size: the main window's list
// filled by Charge, the statistics window filled as the "Stats" button does,
// and the graph painted offscreen.

#include "app/programme.h"
#include "bench/feuilles.h"
#include "bench/rapport.h"
#include "stats/ustats.h"
#include "tests/common/fausseinteraction.h"

#include <QCoreApplication>
#include <QImage>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A main window started on a new sheet (the open dialog cancelled).
std::unique_ptr<TMainForm> fenetreVide(FausseInteraction& interaction) {
    interaction.reponsesOuvrir.enqueue(std::nullopt);
    return std::make_unique<TMainForm>(interaction);
}

// The program started on the sheet, as the open dialog answered with it.
std::unique_ptr<Programme> programmeCharge(FausseInteraction& interaction, const QString& chemin) {
    interaction.reponsesOuvrir.enqueue(chemin);
    return std::make_unique<Programme>(interaction);
}

// Charge into a fresh main window: roster, list, counter, total boxes and the
// statistics. Building and destroying the window are not timed.
void ListeFenetre(benchmark::State& state) {
    const QString chemin = feuilleDe(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        FausseInteraction interaction;
        auto fenetre = fenetreVide(interaction);
        state.ResumeTiming();
        fenetre->Charge(chemin);
        benchmark::DoNotOptimize(fenetre->nbLignesListe());
        state.PauseTiming();
        fenetre.reset();
        state.ResumeTiming();
    }
}

// The "Stats" button with the statistics window open: the statistics
// recomputed from the sheet, then the window's grid filled.
void FenetreStats(benchmark::State& state) {
    const QString chemin = feuilleDe(int(state.range(0)));
    FausseInteraction interaction;
    const auto programme = programmeCharge(interaction, chemin);
    TMainForm& principale = programme->MainForm;
    TForm2& stats = programme->Form2;
    for (auto _ : state) {
        ChargeStats(principale.etat(), principale.feuille()->texte(), principale.totauxAffiches(),
                    principale.compteurEntier());
        stats.FormShow();
        benchmark::DoNotOptimize(stats.StringGrid1->item(1, 1));
    }
}

// The graph of the loaded sheet painted into an image of the paint box's size.
void PeintureGraphe(benchmark::State& state) {
    const QString chemin = feuilleDe(int(state.range(0)));
    FausseInteraction interaction;
    const auto programme = programmeCharge(interaction, chemin);
    TForm3& graphe = programme->Form3;
    QImage image(graphe.PaintBox1->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        graphe.PaintBox1->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What a user waits for at start-up: from the open dialog answering a sheet
// to the main window shown with its list filled, the program's seven windows
// built on the way. Closing the program is not timed.
void OuvertureFenetre(benchmark::State& state) {
    const QString chemin = feuilleDe(int(state.range(0)));
    for (auto _ : state) {
        FausseInteraction interaction;
        auto programme = programmeCharge(interaction, chemin);
        programme->MainForm.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(programme->MainForm.compteur());
        state.PauseTiming();
        const QString erreurs = interaction.verifie();
        programme.reset();
        if (!erreurs.isEmpty()) {
            state.SkipWithError(erreurs.toUtf8().constData());
            break;
        }
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OuvertureFenetre)->Apply(taillesDeFeuille);
BENCHMARK(ListeFenetre)->Apply(taillesDeFeuille);
BENCHMARK(FenetreStats)->Apply(taillesDeFeuille);
BENCHMARK(PeintureGraphe)->Apply(taillesDeFeuille);
