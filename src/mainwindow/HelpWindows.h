#pragma once

#include "app/AppContext.h"
#include "platform/Controls.h"

namespace vindra {

class TInfomarkeramalF : public Form {
    Q_OBJECT
public:
    explicit TInfomarkeramalF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoTipsteckenF : public Form {
    Q_OBJECT
public:
    explicit TInfoTipsteckenF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoAntalmalimatchenF : public Form {
    Q_OBJECT
public:
    explicit TInfoAntalmalimatchenF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoMalskillnadF : public Form {
    Q_OBJECT
public:
    explicit TInfoMalskillnadF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TAntalABCDF : public Form {
    Q_OBJECT
public:
    explicit TAntalABCDF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoAntaltipsteckenF : public Form {
    Q_OBJECT
public:
    explicit TInfoAntaltipsteckenF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoTotaltantalmalF : public Form {
    Q_OBJECT
public:
    explicit TInfoTotaltantalmalF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoHemtaFolkeF : public Form {
    Q_OBJECT
public:
    explicit TInfoHemtaFolkeF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoKnapparF : public Form {
    Q_OBJECT
public:
    explicit TInfoKnapparF(AppContext& ctx);

private:
    AppContext& ctx_;
};

class TInfoUtdelning : public Form {
    Q_OBJECT
public:
    explicit TInfoUtdelning(AppContext& ctx);

private:
    AppContext& ctx_;
};

}  // namespace vindra
