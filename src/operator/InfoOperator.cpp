#include "operator/InfoOperator.h"

#include "platform/Colors.h"

namespace vindra {

TInfoEgnaR::TInfoEgnaR(AppContext& ctx)
    : Form("InfoEgnaR", "Om filen Egna rader", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

TInfoInl::TInfoInl(AppContext& ctx)
    : Form("InfoInl", "Om inlämningen till Spelbolaget", 400, 300), ctx_(ctx) {
    SetColor(colors::BtnFace);
    SetPlacement(Placement::ScreenCenter);
}

}  // namespace vindra
