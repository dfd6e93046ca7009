#include "operator/Admin.h"

#include "platform/Colors.h"
#include "platform/Layout.h"

namespace vindra {

namespace {

// The program writes its small files (the hand-in's files among them) into
// the folder it was started from; the help moves the start there, and never
// asks for administrator rights.
const char* const AdminHelpText =
    "Att lämna in ett system och liknande kräver att programmet får skriva några små filer i den "
    "mapp som det startas från.\n"
    "\n"
    "Om den mappen är skyddad, till exempel en mapp under Program, kan inlämningen inte göras. Kör "
    "aldrig programmet som administratör för att komma runt det. Starta det i stället från en mapp "
    "som är din egen:\n"
    "\n"
    "1. Skapa en mapp som du själv får skriva i, till exempel Vindra i mappen Dokument.\n"
    "2. Kopiera programfilen och filen vindra.ini till den nya mappen.\n"
    "3. Högerklicka på programmets ikon på skrivbordet och välj Egenskaper.\n"
    "4. Skriv programfilen i den nya mappen i rutan Mål och den nya mappen i rutan Starta i. "
    "Klicka på OK.\n"
    "5. Stäng programmet och starta det igen med ikonen.\n"
    "\n"
    "Inställningen behöver bara göras en gång efter installationen. Fungerar hämtningen ändå inte, "
    "kontrollera att datorn är ansluten till internet och att inställningarna i vindra.ini är "
    "ifyllda.";

}  // namespace

TAdmin::TAdmin(AppContext&)
    : Form("Admin", "Ställa in admin.rättigheter", 460, 330,
           FormStyle{.Color = colors::White, .Placement = FormPlacement::ScreenCenter, .MinimizeBox = false}) {
    BuildControls(this, {
                            {&Memo1, "Memo1", 12, 12, 436, 306},
                        });
    Memo1->SetText(QString::fromUtf8(AdminHelpText));
}

}  // namespace vindra
