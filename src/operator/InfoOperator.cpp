/*
 * Two help windows built on HelpForm. One has no text, only a close button. The other shows the
 * hand-in steps in a text box, with a close button named Button2.
 */
#include "operator/InfoOperator.h"

namespace vindra {

TInfoEgnaR::TInfoEgnaR(AppContext&)
    : HelpForm("InfoEgnaR", "Om filen Egna rader", 400, 260, NoHelpText{}), Button1(CloseButton()) {}

TInfoInl::TInfoInl(AppContext& ctx)
    : HelpForm(
          "InfoInl", "Om inlämningen till Spelbolaget", 400, 260,
          HelpBox{.Text = QString::fromUtf8("Så lämnar du in systemet direkt till Spelbolaget:\n"
                                            "\n"
                                            "1. Klicka på \"Lämna in till Spelbolaget\" på huvudsidan.\n"
                                            "2. Logga in hos Spelbolaget.\n"
                                            "3. Välj vilka rader som ska lämnas in.\n"
                                            "4. Klicka på \"Lämna in raderna till Spelbolaget\". Programmet kopplar då "
                                            "upp till Spelbolaget och överför raderna.\n"
                                            "5. Betala. Med klick på Betala-knappen blir det klart."),
                  .At = {16, 16, 368, 150}},
          {.Name = "Button2"}),
      Memo1(TextBox()), Button2(CloseButton()), ctx_(ctx) {
    // This extra button sits below the text box and goes through the actions to the folder-rights
    // help window, the same one the draw programme opens.
    AddControls({{&Button1, "Button1", 16, 180, 368, 25, "Klicka här för nödvändiga admin.rättigheter."}});
    Button1->OnClick = [this] { Button1Click(); };
}

void TInfoInl::Button1Click() { ctx_.Actions->Show(WindowId::Admin); }

}  // namespace vindra
