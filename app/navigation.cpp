#include "app/navigation.h"

namespace {

MenuEntry window(const char* name, const char* caption, const char* target) {
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            MenuCommand::OpenWindow,
            QString::fromUtf8(target),
            {}};
}

MenuEntry submenu(const char* name, const char* caption, std::vector<MenuEntry> children) {
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            MenuCommand::Submenu,
            {},
            std::move(children)};
}

MenuEntry command(const char* name, const char* caption, MenuCommand c) {
    return {QString::fromUtf8(name), QString::fromUtf8(caption), c, {}, {}};
}

// The launcher blocks: two columns of buttons under each heading, then two wide buttons.
constexpr int kNumericX = 30, kGeometryX = 480, kColumnWidth = 190, kGap = 10;
constexpr int kFirstRowY = 160, kRowPitch = 62, kButtonHeight = 50;

QRect cell(int blockX, int row, int column) {
    return {blockX + column * (kColumnWidth + kGap), kFirstRowY + row * kRowPitch, kColumnWidth,
            kButtonHeight};
}

QRect wide(int blockX, int index) {
    return {blockX, kFirstRowY + (3 + index) * kRowPitch, 2 * kColumnWidth + kGap, kButtonHeight};
}

// Never visible, still enabled and reached with Tab.
QRect beyondRightEdge(int index) {
    return {960 + index * 210, 160, 190, 50};
}

} // namespace

const std::vector<MenuEntry>& menuTree() {
    static const std::vector<MenuEntry> tree = {
        submenu("FichierToolStripMenuItem", "&Fichier",
                {command("QuitterToolStripMenuItem", "&Quitter", MenuCommand::Quit)}),
        submenu("CalculsNumeriquesToolStripMenuItem", "&Calculs Numériques",
                {
                    window("PGCDToolStripMenuItem", "&PGCD", "Form6"),
                    window("PPCMToolStripMenuItem", "PP&CM", "Form7"),
                    window("FractionsToolStripMenuItem", "&Fractions", "Form11"),
                    window("NombresPremiersToolStripMenuItem", "&Nombres Premiers", "Form14"),
                    window("RacinesCarreesToolStripMenuItem", "&Racines carrées", "Form18"),
                    window("ProbabilitesToolStripMenuItem", "Pr&obabilités", "Form19"),
                    window("CalculatriceToolStripMenuItem", "&Calculatrice", "Form16"),
                    window("OperationsSimplesToolStripMenuItem", "&Opérations simples", "Form17"),
                }),
        submenu(
            "CalculsGeometriquesToolStripMenuItem", "C&alculs Géométriques",
            {
                submenu("ThalesToolStripMenuItem", "&Thalès",
                        {window("TheoremeThalesToolStripMenuItem", "Le &Théorème", "Form5"),
                         window("ReciproqueThalesToolStripMenuItem", "La &Réciproque", "Form10")}),
                submenu(
                    "PythagoreToolStripMenuItem", "&Pythagore",
                    {window("TheoremePythagoreToolStripMenuItem", "Le &Théoreme", "Form4"),
                     window("ReciproquePythagoreToolStripMenuItem", "La &Réciproque", "Form9")}),
                submenu("TrianglesToolStripMenuItem", "T&riangles",
                        {window("RectangleToolStripMenuItem", "&Rectangle", "Form13"),
                         window("QuelconqueToolStripMenuItem", "&Quelconque", "Form12")}),
                window("FormesGeometriquesToolStripMenuItem",
                       "&Calculs sur les formes géométriques", "Form2"),
                window("RepereToolStripMenuItem", "C&alculs dans un repère", "Form8"),
            }),
        submenu("AffichageToolStripMenuItem", "Affic&hage",
                {command("ZoomActions", "", MenuCommand::Zoom),
                 command("AffichageSeparator1", "", MenuCommand::Separator),
                 command("StepByStepAction", "", MenuCommand::StepByStep)}),
        submenu("AideToolStripMenuItem", "&Aide",
                {
                    window("AProposToolStripMenuItem", "&A Propos de Mathivo", "Form15"),
                    command("ToolStripSeparator1", "", MenuCommand::Separator),
                    command("AideGeneralToolStripMenuItem", "A&ide Général", MenuCommand::Help),
                    window("RemarquesToolStripMenuItem", "&Remarques", "Form3"),
                }),
    };
    return tree;
}

const std::vector<Launcher>& launchers() {
    static const std::vector<Launcher> list = {
        {"Button1", "Multiples calculs sur les formes géométriques", wide(kGeometryX, 0), "Form2"},
        {"Button2", "Le théorème de Pythagore", cell(kGeometryX, 1, 0), "Form4"},
        {"Button3", "Le théorème de thalès", cell(kGeometryX, 0, 0), "Form5"},
        {"Button4", "Le PGCD avec l'algorithme d'euclide", cell(kNumericX, 0, 0), "Form6"},
        {"Button5", "Le PPCM grâce au pgcd", cell(kNumericX, 0, 1), "Form7"},
        {"Button6", "Les identités remarquables", beyondRightEdge(0), "Form2"},
        {"Button7", "La réciproque du théorème de Pythagore", cell(kGeometryX, 1, 1), "Form9"},
        {"Button8", "La réciproque du théorème de Thalès", cell(kGeometryX, 0, 1), "Form10"},
        {"Button9", "Opérations sur les fractions", cell(kNumericX, 1, 0), "Form11"},
        {"Button10", "Calculs dans un repère", wide(kGeometryX, 1), "Form8"},
        {"Button11", "La trigonométrie dans un triangle rectangle", cell(kGeometryX, 2, 0),
         "Form13"},
        {"Button12", "La résolution d'un triangle quelconque", cell(kGeometryX, 2, 1), "Form12"},
        {"Button13", "Les nombres premiers", cell(kNumericX, 1, 1), "Form14"},
        {"Button14", "Grande calculatrice", wide(kNumericX, 0), "Form16"},
        {"Button15", "Les statistiques", beyondRightEdge(1), "Form15"},
        {"Button16", "Simplification d'une Racine carrée", cell(kNumericX, 2, 1), "Form18"},
        {"Button17", "Les probabilités                       Petit module d'expérience",
         cell(kNumericX, 2, 0), "Form19"},
        {"Button18", "Opération simple pour de très grands nombres", wide(kNumericX, 1), "Form17"},
    };
    return list;
}
