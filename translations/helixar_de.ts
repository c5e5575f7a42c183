<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>BESCHLEUNIGUNG EINES PROTONS</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>BESCHLEUNIGUNG EINES DEUTERONS</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>BESCHLEUNIGUNG EINES ALPHATEILCHENS</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (Duanten) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Radius: %1 cm</translation>
    </message>
</context>
<context>
    <name>helixar::Form1</name>
    <message>
        <source>HELIXAR</source>
        <translation>HELIXAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T, von %2 bis %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Bild des Beschleunigers</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Die beiden Duanten von oben gesehen, die Feldpfeile im Spalt und die Bahn des Protons. Die rechte Maustaste, die Menütaste oder Umschalt+F10 öffnet ein Menü mit Ablaufgeschwindigkeiten und Pause; die Tasten 1 bis 4 wählen die Geschwindigkeit und P hält an, von jedem Bedienelement aus</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>Löscht das Bild, zeichnet die Apparatur neu und schaltet %1 wieder ein</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Lässt das Proton los und verfolgt es, bis es das Bild verlässt</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Beendet die Simulation</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Speichert das Bild in %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Magnetische Flussdichte B in Tesla</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Geschwindigkeit des Protons</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Der Ordner %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden.

%2</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs Flugzeit pro Sekunde</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Volle Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
</TS>
