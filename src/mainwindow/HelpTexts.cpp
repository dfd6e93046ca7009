/*
 * Holds the program's Swedish help texts. Three functions each return one raw string literal, read
 * as UTF-8, as a QString: the full program guide, the button-by-button descriptions and the
 * explanation of the computed odds. They take no input and keep no state. Every line break and
 * blank line inside a literal is part of the returned text, so the text's layout is set here and
 * nowhere else.
 */
#include "mainwindow/HelpTexts.h"

namespace vindra {

// Walks through a system in the order the main window is used. It covers choosing a game, marking
// goals 0 to 9 and F with the letters A to D, the quick conditions and the condition windows with
// their "aktiv" boxes, computing, reducing, handing in by agent or online, checking results,
// shared systems and liability.
QString ProgramGuideText() {
    // The lines are hard-wrapped at about 64 characters. Any rewrap must keep the closing )" right
    // after the last sentence, or the text gains a trailing line break. Several figures here are
    // text only and are not tied to the code: the 200 000-row ceiling, the 0 to 100 point range
    // and the reset through "0". A change in behaviour has to be copied into this text by hand.
    // The reduction example treats points as relative weights. With 5 points for 1 goal and 10 for
    // 2 goals, 2 goals becomes twice as likely, and a goal with 0 points is left out entirely.
    return QString::fromUtf8(R"(Kavett Vindra version 9

Programmet bygger system till Vindra. För varje lag markerar du
de antal mål som laget kan tänkas göra, från 0 till 9 eller F
(tio mål eller fler), och ger varje markerat mål en bokstav:
A, B, C eller D. Alla markerade mål tillsammans kallas ramen.
Sedan ställer du krav och villkor på raderna och klickar på
"Konstruera system".
Programmet går då slaviskt igenom alla rader som finns inom ramen
och behåller bara de rader som klarar alla dina krav och villkor.
De rader som blir kvar är ditt system. Det kan sedan reduceras,
slås ihop till kuponger, skrivas ut, sparas eller lämnas in
direkt till Spelbolaget.

Spelprogram
Klicka på "Hämta spelprogram" och sedan på "Hämta aktuellt
spelprogram" i fönstret som öppnas. Klicka i en rad i listan för
att välja spel. Matchernas namn, Vindranumret och antalet
matcher fylls då i, och folkets tips, kryssfördelningen, visas
i tabellen "Folkets tips [%]" till höger.
Ett spel har två, tre eller fyra matcher. Antalet matcher kan
också väljas för hand med rutorna under "Antal matcher". Byter
du antal matcher rensas hela systemet.
Vindranumret och insatsen per rad kan ändras för hand.

Välja mål
Varje lag har en kolumn med en rad för varje antal mål, 0 till
9 och F, och fyra rutor på varje rad: A, B, C och D. Klicka i
rutan för den bokstav som målet ska ha. Ett nytt klick i samma
ruta tar bort markeringen. Ett mål har en bokstav åt gången.
Låt A-målen vara de troligaste och D-målen de minst troliga.
De färgade rutorna nedtill under varje lag sätter på eller tar
bort en bokstav på flera mål på en gång, 0-5 eller alla mål.
I tabellen "Folkets tips [%]" ser du hur stor del av alla
inlämnade rader som har varje mål. Där kan du också markera
målen: upprepade klick i en ruta växlar A / B / C / D / -,
där - betyder att målet inte är markerat.
Med knappen "0" i hörnet nollställs hela systemet: alla
markeringar, krav och villkor tas bort.

Krav på raderna
Under målrutorna finns snabbvillkoren för varje match:
tipstecken (1, X och 2), antal mål i matchen och målskillnad.
Till höger finns antalet A, B, C och D, antalet hemmasegrar,
oavgjorda och bortasegrar och det totala antalet mål.
Grön bakgrund markerar tillåtet och röd
förbjudet.
Ett klick i en ruta växlar mellan grönt och rött. Det totala
antalet mål begränsas med min och max, för hemmalagen, för
bortalagen och för alla lag tillsammans. Knapparna med ett "i"
förklarar varje grupp av rutor.
Knapparna till höger öppnar fönster med fler villkor:
"Markeringar", "Matchvillkor", "Lagvillkor", "Målvillkor",
"ABCD-villkor", "Matchresultat", "Odds" och "Par, tretal mm".
Varje sådan grupp har en ruta "aktiv" på huvudfönstret. Den
kryssas i när gruppen har villkor, och villkoren används bara
så länge rutan är ikryssad. Kryssa ur rutan om du vill prova
systemet utan gruppens villkor; villkoren finns kvar.
I varje villkorsfönster finns knappen "Beräkna rader", som
räknar fram systemet utan att fönstret stängs.

Konstruera system
Klicka på "Konstruera system". Programmet räknar fram alla rader
som klarar kraven och visar antalet under "Oreduc." och under
"Systemet efter ev. reducering". Ett system kan ha högst
200 000 rader. Blir det fler avbryts beräkningen.
Varje ändring av ett mål eller ett villkor tar bort de
framräknade raderna. Klicka då på "Konstruera system" igen.
Spara gärna systemet med "Spara systemet". Ett sparat system
hämtas tillbaka med "Hämta system", med alla markeringar,
villkor och en eventuell reducering.

Reducering
Med "Reducera, se kryssfördelningar" kan systemet minskas till
det antal rader du väljer. Där ser du också hur målen fördelar
sig i det oreducerade och i det reducerade systemet, jämfört
med folkets tips.
Det finns två sätt att reducera:
1. Rak reducering
Programmet väljer ut det önskade antalet rader slumpvis bland
alla rader i systemet. Alla rader har samma chans att komma med.
2. Varierande reducering.
Du ger varje mål poäng från 0 till 100. Ett mål med högre poäng
kommer med i fler rader än ett mål med lägre poäng.
Exempel: Ger du 1 mål 5 poäng och 2 mål 10 poäng för ett lag,
så blir 2 mål dubbelt så troligt som 1 mål i det reducerade
systemet. Ett mål med 0 poäng kommer inte med alls.
Observera att det blir olika rader varje gång man konstruerar ett
reducerat systemet.
Med "Ta bort all reducering" får du tillbaka hela systemet.

Inlämning av spelet
Systemet kan lämnas in på två sätt: som ifyllda kuponger hos ett
ombud eller direkt till Spelbolaget via internet.
Med "Minska antalet kup." slås raderna ihop till så få kuponger
som möjligt. Med "Se kupongerna" ser du kupongerna på skärmen,
och med "Skriva kup." fyller skrivaren i dem åt dig.
Med "Skriva kopior" skriver du ut det du väljer av ramen,
folkets tips, kraven och villkoren, kupongerna och
anteckningarna.

Ombud
Ta med de ifyllda kupongerna till ett ombud. Skriv först en
testkupong på ett vanligt papper och kontrollera att kryssen
hamnar i rutorna. Marginalerna och skrivytans storlek ställs in
i fönstret "Fylla i kuponger", där inställningarna också kan
sparas till nästa gång.

Spelbolaget
Med "Lämna in till Spelbolaget" skickas raderna direkt till
Spelbolaget. Välj vilka rader som ska lämnas in och klicka på
knappen i fönstret. Programmet kopplar då upp till Spelbolaget
och överför raderna. Webbläsaren öppnas sedan, och där loggar
du in och betalar. Logga gärna in i förväg.
Spelet måste först vara valt under "Hämta spelprogram".
Läs "Om inlämningen" innan du lämnar in första gången.

Rättning
Klicka på "Rätta" och skriv in resultatet eller hämta det från
Spelbolaget med "Hämta resultat". Programmet visar om den rätta
raden finns i systemet och vilka rader som fortfarande kan
vinna om fler mål görs. En match med ett färdigt resultat kan
låsas. Om kupongerna är gjorda kan programmet visa numret på
den kupong som har den rätta raden.

Andelsbolag
Ett system kan delas av flera spelare. Skriv ut systemet med
"Skriva kopior" så att varje delägare får en kopia av ramen,
villkoren och kupongerna. Anteckningar om andelar och insatser
skrivs i fönstret "Anteckningar", som öppnas från "Skriva
kopior", och kan skrivas ut tillsammans med systemet.

Ansvar
Programmet räknar fram raderna efter de krav och villkor du
ställer, men det kan inte lova någon vinst. Kontrollera alltid
de inlämnade raderna och kvittot. Programmets tillverkare
ansvarar inte för förluster eller för fel vid inlämningen.
Spela med måtta.

Lycka till med spelet!)");
}

// Returns one paragraph per control: a heading line, then a single unwrapped block of text, with a
// blank line between paragraphs. Unlike the guide, the paragraphs are not hard-wrapped, so line
// wrapping is left to whatever displays the text. Some headings are short forms that differ from
// the names used in the guide. For example, "Spara system" here stands for what the guide calls
// "Spara systemet", and "Se kup." and "Skriva kup." are abbreviated.
QString ButtonsHelpText() {
    // The stake paragraph gives 1 kr per row as the preset. That figure is text only: the preset
    // itself is Defaults::Stake, which ResetSystem writes back, so the two must be kept in step by
    // hand. The "Beräkna rader" paragraph says the button does the same as "Konstruera system".
    // Any difference between the two actions would make this paragraph wrong.
    return QString::fromUtf8(R"(Nr och antal matcher
Vindranumret (Nr) och antalet matcher fylls i när du väljer ett spel i spelprogrammet. Båda kan också ändras för hand.

Insats
Insatsen per rad är förinställd till 1 kr. Skriv in en annan insats om du vill spela för mer per rad.

Spelprogram
Öppnar spelprogrammet, där Spelbolagets aktuella spel hämtas med "Hämta aktuellt spelprogram". Klicka i en rad i listan för att välja spel. Matchernas namn, Vindranumret, antalet matcher och kryssfördelningen fylls då i.

Spara system
Sparar systemet i en fil: målen, alla krav och villkor, raderna och en eventuell reducering.

Hämta system
Hämtar ett sparat system. Det system som är öppet ersätts av det hämtade.

Rätta
Rättar systemets rader mot ett resultat som du skriver in eller hämtar från Spelbolaget.

Egna rader
Sparar raderna i en textfil som kan lämnas in som egna rader på olika spelsajter.

Delsystem
Sparar ett urval av raderna, från en rad till en annan, som en fil med egna rader. Så kan ett stort system delas upp i flera mindre filer, till exempel när en spelsajt tar emot ett begränsat antal rader åt gången.

Beräkna rader
Räknar fram alla rader inom ramen som klarar kraven och villkoren. Knappen finns i varje villkorsfönster och gör samma sak som "Konstruera system".

Minska antalet kuponger
Slår ihop raderna till så få kuponger som möjligt. Det behövs innan kupongerna kan visas eller skrivas.

Reducera, se kryssfördelningar
Minskar systemet till det antal rader du väljer och visar hur målen fördelar sig i systemet och i folkets tips.

Se raderna
Visar systemets rader i en lista.

Se kup.
Visar kupongerna på skärmen, en i taget.

Skriva kup.
Fyller i Spelbolagets kuponger på skrivaren.

Skriva kopior
Skriver ut det du väljer av ramen, folkets tips, kraven och villkoren, kupongerna och anteckningarna, till exempel som kopior till ett andelsbolag.)");
}

// Explains the odds as a product of public-distribution shares, taken team by team. Worked through
// with the text's own numbers: one team's goal at 30 % and another team's goal at 20 % appear
// together on 0.30 * 0.20 = 0.06, that is 6 % of all handed-in rows. Repeating this over every
// team in a row gives the share of rows with the same result, and from that an estimated odds.
QString OddsHelpText() {
    // The warning about rounding can be checked with numbers. A share shown as 1 % can be anything
    // from 0.5 % to just under 1.5 % when rounded to whole percent, nearly a factor of three. Over
    // several teams these errors multiply, which is why the text calls high odds a rough estimate.
    // It also notes that the number of winners sharing the pot cannot be known in advance.
    return QString::fromUtf8(R"(Programmet beräknar oddsen från senast hämtade kryssfördelning.

Kryssfördelningen visar hur stor del av alla inlämnade rader som har ett visst mål. Har ett mål för ett lag 30 % och ett mål för ett annat lag 20 %, så finns de två målen tillsammans på 30 % av 20 %, dvs 6 % av alla inlämnade rader. På samma sätt räknar programmet med alla lagen i raden och får fram hur många rader som har samma resultat, och därmed ett beräknat odds.

Kryssfördelningen anges i hela procent. Avrundningen ger stora fel vid höga odds, där procenten är små. Det går inte heller att veta om 1, 2 eller 3 vinnare kommer att dela på potten. Se därför de beräknade oddsen som en grov uppskattning.)");
}

}  // namespace vindra
