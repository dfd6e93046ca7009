#pragma once
// Every window of the program, one line each, in the order the start-up
// makes them: the main window first, the others after it. This one list
// makes the context's window members, the window ids, the coordinator's
// lookup and the start-up's creation and ownership, so they cannot disagree.
//
// VINDRA_WINDOWS(X) expands X(Name, Class) once per window: Name is the
// window's member of AppContext and its WindowId, Class the window class.
// The header beside each line declares the class; the files that make or
// convert the windows include them all (coordination/WindowClasses.h), and a
// header missing there stops the build.

#define VINDRA_WINDOWS(X)                                                                \
    X(Vindra, TVindra)                               /* mainwindow/Huvf.h */             \
    X(Poengf, TPoengf)                               /* reduction/Poeng.h */             \
    X(Anteckningar, TAnteckningar)                   /* printing/Anteckna.h */           \
    X(ADVillkor, TADVillkor)                         /* conditions/VillkorAD.h */        \
    X(AboutBox, TAboutBox)                           /* mainwindow/AboutB.h */           \
    X(Spelprogram, TSpelprogram)                     /* operator/Aktuelltprogram.h */    \
    X(Delsystem, TDelsystem)                         /* operator/Delsyst.h */            \
    X(Fyllikup, TFyllikup)                           /* printing/Fyllkupong.h */         \
    X(Gruppvillkor, TGruppvillkor)                   /* conditions/Gvillkor.h */         \
    X(Nummer, TNummer)                               /* conditions/Numerologi.h */       \
    X(Kupongruta, TKupongruta)                       /* printing/Sekuponger.h */         \
    X(Skriva, TSkriva)                               /* printing/Skriv.h */              \
    X(Reducera, TReducera)                           /* reduction/Reduc.h */             \
    X(LagvillkorF, TLagvillkorF)                     /* conditions/Lagvillkor.h */       \
    X(InfoLagvillkorF, TInfoLagvillkorF)             /* conditions/InfoLagvillkor.h */   \
    X(Matchresultat, TMatchresultat)                 /* conditions/Matchres.h */         \
    X(Rett, TRett)                                   /* operator/Retta.h */              \
    X(MatchvillkorF, TMatchvillkorF)                 /* conditions/Matchvlk.h */         \
    X(InfoMatchvillkorF, TInfoMatchvillkorF)         /* conditions/InfoMatchvillkor.h */ \
    X(SenasteM, TSenasteM)                           /* operator/Senastemm.h */          \
    X(Tabell, TTabell)                               /* operator/Tabeller.h */           \
    X(MalvillkorF, TMalvillkorF)                     /* conditions/Malvillkor.h */       \
    X(InfoMalvillkorF, TInfoMalvillkorF)             /* conditions/InfoMalvillkor.h */   \
    X(Serad, TSerad)                                 /* printing/Serader.h */            \
    X(InfomarkeramalF, TInfomarkeramalF)             /* mainwindow/HelpWindows.h */      \
    X(InfoPgm, TInfoPgm)                             /* mainwindow/Info.h */             \
    X(InfoTipsteckenF, TInfoTipsteckenF)             /* mainwindow/HelpWindows.h */      \
    X(InfoAntalmalimatchenF, TInfoAntalmalimatchenF) /* mainwindow/HelpWindows.h */      \
    X(InfoMalskillnadF, TInfoMalskillnadF)           /* mainwindow/HelpWindows.h */      \
    X(AntalABCDF, TAntalABCDF)                       /* mainwindow/HelpWindows.h */      \
    X(InfoAntaltipsteckenF, TInfoAntaltipsteckenF)   /* mainwindow/HelpWindows.h */      \
    X(InfoTotaltantalmalF, TInfoTotaltantalmalF)     /* mainwindow/HelpWindows.h */      \
    X(InfoHemtaFolkeF, TInfoHemtaFolkeF)             /* mainwindow/HelpWindows.h */      \
    X(InfoKnapparF, TInfoKnapparF)                   /* mainwindow/HelpWindows.h */      \
    X(InfoReduc, TInfoReduc)                         /* reduction/InfoReduc.h */         \
    X(InfoUtdelning, TInfoUtdelning)                 /* mainwindow/HelpWindows.h */      \
    X(Admin, TAdmin)                                 /* operator/Admin.h */              \
    X(InfoEgnaR, TInfoEgnaR)                         /* operator/InfoOperator.h */       \
    X(InfoInl, TInfoInl)                             /* operator/InfoOperator.h */       \
    X(Lemnain, TLemnain)                             /* operator/Lemnarin.h */
