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
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>Eine Pause hält das Proton und das Bild an. Während eines Laufs bringt die Pfeiltaste rechts im Bild das Proton bis zum nächsten Spaltdurchgang und hält es dort an. Oben links im Bild werden die Pause und eine verringerte Geschwindigkeit angezeigt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>Mit Beschriftung</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>Unter dem Bild</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>Wählt, wie schnell ein Lauf abläuft, wie die Tasten 1 bis 4.</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>Hält den Lauf an, wie die Taste P; noch einmal gedrückt, läuft er weiter.</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>Bringt das Proton bei angehaltenem Lauf bis zum nächsten Spaltdurchgang und hält es dort an.</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>Öffnet das Labor, wie die Taste L: das Teilchen und die Beschleunigungsspannung (zwischen den Läufen), die Zahlen des Laufs, während sie wachsen, und seine Spaltdurchgänge als Tabelle zum Herunterladen.</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>Lädt das Bild als PNG herunter, benannt nach Teilchen und Feld, etwa helixar-0.15T.png, und helixar-0.15T-2.png für das nächste unter diesem Namen. Angekreuzt fügt „%1“ unter dem Bild einen Streifen mit der Apparatur und dem Ergebnis des Laufs hinzu.</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>Öffnet diese Hilfe und „Über Helixar“, wie die Taste F1.</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>Wählt die Sprache der Seite, die sie sich von da an merkt; zu Beginn folgt sie den Sprachen des Browsers.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Strg+Umschalt+S</translation>
    </message>
</context>
</TS>
