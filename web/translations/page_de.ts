<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Lädt das Bild als Helixar.jpeg herunter, eine Windows-Bitmap.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Beendet die Läufe und schaltet alle Bedienelemente ab; lade die Seite neu, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>Mit den Schaltflächen unter dem Bild wählst du die Geschwindigkeit, hältst den Lauf an und lässt ihn bis zum nächsten Spaltdurchgang weiterlaufen; sie öffnen auch diese Hilfe und wählen die Sprache.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>Eine Pause hält das Proton und das Bild an. Während eines Laufs bringt die Pfeiltaste rechts im Bild das Proton bis zum nächsten Spaltdurchgang und hält es dort an. Oben links im Bild werden die Pause und eine verringerte Geschwindigkeit angezeigt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
