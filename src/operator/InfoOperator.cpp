#include "operator/InfoOperator.h"

namespace vindra {

TInfoEgnaR::TInfoEgnaR(AppContext&) : HelpForm("InfoEgnaR", "Om filen Egna rader", 400, 260) {
    Button1 = AddCloseButton("Button1");
}

TInfoInl::TInfoInl(AppContext&) : HelpForm("InfoInl", "Om inlämningen till Spelbolaget", 400, 260) {
    Button2 = AddCloseButton("Button2");
}

}  // namespace vindra
