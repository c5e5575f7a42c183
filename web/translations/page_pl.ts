<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Pobiera obraz jako Helixar.jpeg, mapę bitową systemu Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Kończy przebiegi i wyłącza wszystkie przyciski; wczytaj stronę ponownie, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>Pauza zatrzymuje proton i jego obraz. W czasie przebiegu klawisz strzałki w prawo (gdy obraz ma fokus) przesuwa proton do następnego przejścia przez szczelinę i tam go zatrzymuje. Lewy górny róg obrazu pokazuje pauzę i wolniejsze tempo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>Z podpisem</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>Pod obrazem</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>Wybiera prędkość przebiegu, tak jak klawisze od 1 do 4.</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>Wstrzymuje przebieg, tak jak klawisz P; naciśnięty ponownie wznawia go.</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>Gdy przebieg jest wstrzymany, przesuwa proton do jego następnego przejścia przez szczelinę i tam go zatrzymuje.</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>Otwiera laboratorium, tak jak klawisz L: cząstkę i napięcie między duantami (między przebiegami), wartości przebiegu w miarę ich wzrostu oraz jego przejścia przez szczelinę jako tabelę do pobrania.</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>Pobiera obraz jako PNG nazwany od cząstki i pola, na przykład helixar-0.15T.png, a następny o tej samej nazwie jako helixar-0.15T-2.png. Zaznaczone „%1” dodaje pod obrazem pasek z opisem urządzenia i wynikiem przebiegu.</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>Otwiera tę pomoc i „O programie Helixar”, tak jak klawisz F1.</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>Wybiera język strony, który strona odtąd zapamiętuje; na początku jest to język przeglądarki.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
</context>
</TS>
