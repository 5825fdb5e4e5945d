/*
 * Supplies the wording of the help as plain data: one function per page returns a tab caption, a
 * heading and a list of paragraphs, and helpPages() gathers the results in tab order. No widget is
 * made here; Thelp::buildPage() gives the heading and each list element a label of its own, set as
 * plain text, so markup would be shown literally. Thelp also numbers these labels across all
 * pages, so adding or removing a paragraph shifts the object names of the labels after it.
 */
#include "gui/help/help_pages.h"

namespace denovka {

namespace {

// Joins the items into one string, so that the whole list takes a single label and its lines are
// not pushed apart by the spacing between paragraphs. The line breaks show because the label is
// plain text. Items "a" and "b" give "•  a\n•  b", with no break after the last; an empty list
// gives an empty string.
QString bulletList(const QStringList &items)
{
    QStringList lines;
    for (const QString &item : items) {
        lines.append(QStringLiteral("•  ") + item);
    }
    return lines.join(u'\n');
}

// The last paragraph ends in a colon because the window puts the e-mail link straight under it, so
// a new paragraph belongs above it. The bullet list counts as one paragraph, not seven, which
// makes six paragraphs and, with the heading, Label1 to Label7.
HelpPage programPage()
{
    // HelpPage is filled by position: tab, heading, paragraphs. The first two are both strings, so
    // swapping them would still compile and put the long heading on the tab.
    return {QStringLiteral("Denovka"),
            QStringLiteral("Nápověda k programu Denovka"),
            {QStringLiteral("Denovka je osobní organizér, který běží celý den, nejčastěji skrytý v oznamovací "
                            "oblasti. Hlídá vaše úkoly, výročí a plány a připomene je ve chvíli, kdy je potřeba."),
             QStringLiteral("Program Denovka obsahuje tyto základní části:"),
             bulletList({QStringLiteral("analogové hodiny"), QStringLiteral("kalendář a rozvrh hodin"),
                         QStringLiteral("vyhledávání jmen v kalendáři"), QStringLiteral("úkolníček"),
                         QStringLiteral("uživatelsky definovaná výročí"), QStringLiteral("plánovač"),
                         QStringLiteral("poznámkovač")}),
             QStringLiteral("Všechny používané externí soubory (*.ini, *.zyp, *.zyu, *.zyv, *.zys a hudební soubor) "
                            "mají až na příponu stejné jméno jako program. Při dodatečném přejmenování programu je "
                            "nutné tyto soubory ručně přejmenovat."),
             QStringLiteral("Všechny záznamy Úkolníčku, Výročí i Plánovače je možno dodatečně upravovat či mazat."),
             QStringLiteral("Své připomínky, nápady na vylepšení i zprávy o chybách programu posílejte prosím "
                            "autorovi na emailovou adresu:")}};
}

// Becomes Label8 to Label12. The text treats one-off and repeated tasks differently twice: in how
// far back a missed reminder is looked for, and in automatic deletion, from which repeated tasks
// are exempt. This is also the one page that gives the menu path of the deletion settings, which
// the pages on anniversaries and plans mention without it.
HelpPage taskPage()
{
    return {QStringLiteral("Úkolníček"),
            QStringLiteral("Nápověda k funkci Úkolníček"),
            {QStringLiteral("Úkolníček připomíná úkoly a akce v zadaný čas. Když čas úkolu nastane, program vyvolá "
                            "své okno, v panelu úkolníčku ukáže název a text úkolu a přehraje zvuk. Upozornění "
                            "potvrdíte tlačítkem OK."),
             QStringLiteral("Úkol může být jednorázový, na zadané datum, nebo opakovaný: každý den, jen v pracovní "
                            "dny (od pondělí do pátku), jen o víkendu, každý týden ve vybraný den, jednou měsíčně "
                            "v daný den, jednou za 3 měsíce v daný den čtvrtletí nebo jednou za rok v daný den "
                            "daného měsíce."),
             QStringLiteral("Pokud program v čase úkolu neběžel a úkol má zapnutou zpětnou kontrolu, upozorní vás "
                            "na zmeškanou akci při příštím spuštění. U opakovaných úkolů se zmeškaná upozornění "
                            "hledají jen od půlnoci dne, kdy program spouštíte."),
             QStringLiteral("Jednorázové záznamy, jejichž čas už uplynul, program po zvoleném počtu dní automaticky "
                            "smaže; chcete-li, před každým smazáním se zeptá. Počet dní a dotaz nastavíte v nabídce "
                            "„Funkce → Automatické mazání“. Opakované záznamy se automaticky nemažou nikdy.")}};
}

// Becomes Label13 to Label18. The seven reminder choices, from two weeks ahead down to the day
// itself, are spelled out by hand, so a change to the choices has to be repeated here.
HelpPage anniversaryPage()
{
    return {QStringLiteral("Výročí"),
            QStringLiteral("Nápověda k funkci Výročí"),
            {QStringLiteral("Výročí připomínají narozeniny, svátky a jiné dny, na které nechcete zapomenout. "
                            "Aktuální výročí se ukazují v panelu pod seznamem výročí i s počtem dní, které do nich "
                            "zbývají. Napíšete-li do textu výročí jen rok narození (např. 1980), panel ukáže, "
                            "kolikáté narozeniny oslavenec slaví."),
             QStringLiteral("Výročí můžete používat každoročně, nebo jen v zadaném roce. Výročí jen pro zadaný rok "
                            "se po uplynutí smaže podle nastavení automatického mazání."),
             QStringLiteral("Na výročí vás program může upozorňovat 2 týdny, týden, 4, 3, 2 nebo 1 den dopředu, "
                            "anebo jen v daný den."),
             QStringLiteral("Je-li aktuálních výročí více, přecházíte mezi nimi tlačítky Předchozí a Další. "
                            "Bublinová nápověda panelu ukazuje, kolikáté výročí z kolika je právě zobrazeno."),
             QStringLiteral("Necháte-li název nebo text výročí prázdný, vyplní se datem výročí.")}};
}

// Becomes Label19 to Label23. For the buttons Předchozí and Další it refers the reader to the
// anniversaries, so the explanation on that page has to stay for this one to make sense.
HelpPage planPage()
{
    return {QStringLiteral("Plánovač"),
            QStringLiteral("Nápověda k funkci Plánovač"),
            {QStringLiteral("Plány jsou úkoly, které trvají dva nebo více dní; jejich délka není nijak omezena. "
                            "Panel plánovače ukazuje probíhající plány a to, kolikátý den plánu je dnes."),
             QStringLiteral("Mezi více aktuálními plány přecházíte tlačítky Předchozí a Další stejně jako "
                            "u výročí."),
             QStringLiteral("Panel plánovače a panel výročí nemohou být zobrazeny zároveň. Proto každý z nich "
                            "upozorní na aktuální záznamy toho druhého; klepnutím na upozornění se do druhého panelu "
                            "přepnete."),
             QStringLiteral("Staré plány se mažou podle nastavení automatického mazání.")}};
}

// Becomes Label24 to Label27. The promise that notes are never deleted automatically sets them
// apart from one-off tasks, single-year anniversaries and plans, whose pages announce automatic
// deletion.
HelpPage notePage()
{
    return {QStringLiteral("Poznámkovač"),
            QStringLiteral("Nápověda k funkci Poznámkovač"),
            {QStringLiteral("Poznámkovač uchovává víceřádkové poznámky. Mohou stát samostatně, nebo doplňovat jiné "
                            "záznamy programu."),
             QStringLiteral("Délka poznámky není prakticky omezena a poznámky mohou obsahovat všechny české znaky."),
             QStringLiteral("Poznámky se nikdy nemažou automaticky, smazat je můžete jen vy sami.")}};
}

// Becomes Label28 to Label33. The green and yellow of the marked days are described as defaults,
// so the text stays true when the user picks other colours; changing the defaults themselves means
// changing this text.
HelpPage calendarPage()
{
    return {QStringLiteral("Kalendář"),
            QStringLiteral("Nápověda k funkci Kalendář"),
            {QStringLiteral("Kalendář otevřete v nabídce „Funkce → Kalendář“ nebo klepnutím na panel s datem. "
                            "Můžete v něm listovat po měsících i po letech."),
             QStringLiteral("Klepnete-li na den, kalendář ukáže, kdo má ten den svátek, případně jaký významný den "
                            "na toto datum připadá."),
             QStringLiteral("Dny s výročím jsou označeny zeleně, dny s jednorázovým úkolem žlutě (to jsou výchozí "
                            "barvy) a týdny, v nichž probíhá plán, modře."),
             QStringLiteral("Klepnutím na označený den otevřete okna s podrobnostmi jeho záznamů, v nichž je můžete "
                            "upravit nebo smazat."),
             QStringLiteral("Jazyk jmen v kalendáři změníte v nabídce „Funkce → Jazyk kalendáře“.")}};
}

// The page where the numbering jumps: its heading and first paragraph are Label34 and Label35, the
// other three paragraphs Label37 to Label39, since 36 is kept for the tutorial link. One more
// paragraph on an earlier page would move the gap to another place in the text.
HelpPage soundPage()
{
    return {QStringLiteral("Zvuky"),
            QStringLiteral("Zvuky v programu Denovka"),
            {QStringLiteral("Při upozornění na úkol může program přehrát váš vlastní zvukový soubor. Podporovány "
                            "jsou soubory mp3, mid a wav; zvolit lze i soubor wma, jeho přehrání se však nemusí "
                            "podařit."),
             QStringLiteral("Zvolený soubor se zkopíruje do adresáře programu a přehrává se odtud, takže původní "
                            "soubor můžete později přesunout nebo smazat."),
             QStringLiteral("Není-li zvolen žádný zvuk, zazní standardní informační zvuk systému."),
             QStringLiteral("Zvuk změníte v nabídce „Úkolníček → Změnit zvuk“.")}};
}

// Becomes Label40 to Label45. Eight built-in skins, at most five activated ones and two samples
// are written into the sentences, not computed, so these figures must be kept in step with the
// program by hand.
HelpPage skinPage()
{
    return {QStringLiteral("Skiny"),
            QStringLiteral("Skiny programu Denovka"),
            {QStringLiteral("Skin určuje barvy hlavního okna. Program nabízí osm vestavěných skinů a dovoluje vytvořit "
                            "libovolné množství vlastních."),
             QStringLiteral("Vlastní skin vytvoříte ve správci skinů („Skiny → Správce skinů“) z některého "
                            "existujícího skinu a jeho barvy pak upravíte podle svého."),
             QStringLiteral("Ve správci skinů je také možné aktivovat nejvýše pět uživatelských skinů, které se "
                            "zobrazí jako položky v hlavním menu programu v sekci Skiny. Pokud takto skiny "
                            "neaktivujete, nebude možné je běžně používat a budou \"v depozitáři\"."),
             QStringLiteral("Většina ostatních oken programu přebírá barvy hlavního okna. Pokud si to nepřejete, "
                            "vypnete to v nabídce „Skiny → Barvy ostatních oken“."),
             QStringLiteral("Všechny změny barev zůstanou zachovány i po novém spuštění programu. S programem se "
                            "dodávají dva ukázkové skiny: „Růžovááááá“ a „Omalovánky“.")}};
}

// Becomes Label46 to Label50. Besides the autorun itself it explains the single running instance
// and the minimising after start, which no other page covers.
HelpPage autorunPage()
{
    return {QStringLiteral("Autorun"),
            QStringLiteral("Nápověda k funkci Autorun"),
            {QStringLiteral("Autorun zajistí, že se program Denovka spustí sám při každém přihlášení do systému. "
                            "Vytvoříte ho i smažete v nabídce „Funkce → Autorun“."),
             QStringLiteral("Přesunete-li program do jiného adresáře, autorun smažte a vytvořte znovu, jinak by se "
                            "program hledal na původním místě."),
             QStringLiteral("Vzhledem k ochraně dat před náhodným smazáním, ke kterému by mohlo dojít při "
                            "vícenásobném spuštění programu, lze program Denovka spustit v daném čase jen v jediné "
                            "instanci. Při pokusu o vícenásobné spuštění programu budete přepnuti do původní "
                            "instance."),
             QStringLiteral("Volba „Po spuštění minimalizovat“ v nabídce Funkce minimalizuje program hned po "
                            "spuštění, ale jen tehdy, když není aktuální žádné výročí ani žádný plán; jinak okno "
                            "zůstane otevřené, abyste je viděli.")}};
}

// Becomes Label51 to Label55. As on the first page, the closing paragraph ends in a colon and
// introduces a link, here the tutorial's, so it has to remain the last one.
HelpPage storyPage()
{
    return {QStringLiteral("Zajímavosti"),
            QStringLiteral("Zajímavosti o programu"),
            {QStringLiteral("Denovka vznikla jako malý pomocník na každý den: hodiny, kalendář se jmény a "
                            "připomínky na jednom místě. Postupně k nim přibyla výročí, plánovač, poznámkovač, "
                            "rozvrh úkolů a skiny."),
             QStringLiteral("Všechna data zůstávají v prostých textových souborech vedle programu, takže je snadno "
                            "zálohujete i přenesete na jiný počítač spolu s programem."),
             QStringLiteral("Děkujeme všem, kdo program zkoušeli, posílali připomínky a hlásili chyby."),
             QStringLiteral("Chcete-li se naučit psát podobné programy, zkuste seriál:")}};
}

} // namespace

// The ends of the list are fixed: the window adds the e-mail link to the page at index 0 and the
// tutorial link to the last page, whichever pages these are. A new page therefore goes somewhere
// between programPage() and storyPage(). Its position also decides the object names of the sheets,
// TabSheet1 to TabSheet10 at present, and of all labels that follow. The list is built anew at
// each call, so the caller holds its own copy.
QList<HelpPage> helpPages()
{
    return {programPage(),  taskPage(),  anniversaryPage(), planPage(),    notePage(),
            calendarPage(), soundPage(), skinPage(),        autorunPage(), storyPage()};
}

} // namespace denovka
