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
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>Przyciski pod obrazem wybierają prędkość, wstrzymują przebieg i przesuwają go do następnego przejścia przez szczelinę; otwierają też tę pomoc i wybierają język.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>Pauza zatrzymuje proton i jego obraz. W czasie przebiegu klawisz strzałki w prawo (gdy obraz ma fokus) przesuwa proton do następnego przejścia przez szczelinę i tam go zatrzymuje. Lewy górny róg obrazu pokazuje pauzę i wolniejsze tempo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
