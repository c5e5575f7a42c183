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
    <message>
        <source>U = %1 volts</source>
        <translation>U = %1 Volt</translation>
    </message>
    <message>
        <source>d, the gap between the dees, = %1 centimetres</source>
        <translation>d, der Spalt zwischen den Duanten, = %1 Zentimeter</translation>
    </message>
    <message>
        <source>Radius: %1 centimetres</source>
        <translation>Radius: %1 Zentimeter</translation>
    </message>
</context>
<context>
    <name>FieldSlider</name>
    <message>
        <source>%1 tesla</source>
        <translation>%1 Tesla</translation>
    </message>
</context>
<context>
    <name>helixar::Announcer</name>
    <message>
        <source>Speed: %1</source>
        <translation>Geschwindigkeit: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Resumed</source>
        <translation>Fortgesetzt</translation>
    </message>
    <message>
        <source>Speed and pause menu</source>
        <translation>Menü für Geschwindigkeit und Pause</translation>
    </message>
    <message>
        <source>%1 million metres per second</source>
        <translation>%1 Millionen Meter pro Sekunde</translation>
    </message>
    <message>
        <source>Running, B %1</source>
        <translation>Läuft, B %1</translation>
    </message>
    <message>
        <source>Run stopped</source>
        <translation>Lauf gestoppt</translation>
    </message>
    <message>
        <source>Run ended</source>
        <translation>Lauf beendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Picture cleared, RUN is on again</source>
        <translation>Bild gelöscht, RUN ist wieder an</translation>
    </message>
    <message>
        <source>Picture cleared</source>
        <translation>Bild gelöscht</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Bild gespeichert in %1</translation>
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
    <message>
        <source>Steps of 0.01 from %1 to %2 tesla, now %3</source>
        <translation>Schritte von 0,01 von %1 bis %2 Tesla, jetzt %3</translation>
    </message>
    <message>
        <source>B in tesla</source>
        <translation>B in Tesla</translation>
    </message>
</context>
<context>
    <name>helixar::HelpWindow</name>
    <message>
        <source>%1 (on the picture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helixar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helixar shows a proton in a cyclotron, seen from above: two hollow D-shaped electrodes, the dees (shaded grey), face each other across a narrow gap. A magnetic field B stands perpendicular to the picture, into it. A voltage U across the gap speeds the proton up at every crossing. The proton starts at rest in the middle of the gap; its path, drawn in blue, is a growing spiral until it leaves the dees and flies off straight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The eleven magenta arrows in the gap show the direction of the electric field that speeds the proton up: up while it is in the right half, down in the left half. The black scale along the middle of the gap is in centimetres. The readout beside the picture gives the proton&apos;s speed in millions of metres a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The physics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside a dee only the magnetic field acts. Its force q·v·B stands at right angles to the motion, so the proton keeps its speed and turns on a circle of radius r = m·v / (q·B). A half-turn takes T = π·m / (q·B), the same at every speed: this is why a cyclotron can drive its gap at one fixed frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the gap only the electric field U/d acts. Every crossing adds the energy q·U, the first one, from the middle of the gap, half of it; so after n passages ½·m·v² = q·U·(n − ½). A faster proton turns on a wider circle, until the radius reaches the dees&apos; radius R and it leaves with about v = q·B·R / m. A stronger field gives tighter circles, more crossings and a faster proton: at 0.10 T it leaves after 8 passages at 2.68×10⁶ m/s, at 0.20 T after 32 at 5.48×10⁶ m/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motion is computed in time steps of 2×10⁻¹⁰ s. The apparatus: U = 5000 V, a gap of d = 4 cm, dees of radius R = 30 cm, B from 0.10 to 0.20 T. The proton&apos;s q/m is 95 659 000 C/kg, the value of the original design, about 0.14% below today&apos;s measured value; the model is classical, without relativity, which at these speeds would change the half-turn by less than 0.02%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUN</source>
        <translation type="unfinished">START</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished">STOPP</translation>
    </message>
    <message>
        <source>Ends the run. RUN stays off until RESET.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished">NEU</translation>
    </message>
    <message>
        <source>Clears the picture and draws the apparatus afresh; turns RUN back on, also during a run, so that a second proton can be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation type="unfinished">B [T]</translation>
    </message>
    <message>
        <source>The slider sets the magnetic field from 0.10 to 0.20 T between runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished">SICHERN</translation>
    </message>
    <message>
        <source>Writes the picture to Helixar.jpeg (a Windows bitmap) in the folder Helixar was started from, now %1, replacing the last one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation type="unfinished">ENDE</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right mouse button on the picture opens its menu: the speeds, pause, step, saving as, this help and About. &quot;Save picture as&quot; offers a PNG or BMP file in your Pictures folder, now %1, and can add a caption with the apparatus and the run&apos;s result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. While paused, Right on the picture moves the proton on to its next gap crossing and pauses there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the focused button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the field slider when it has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the picture&apos;s menu when it has the focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helixar Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helixar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A proton accelerated in a two-dee circular accelerator, for the classroom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No licence has been stated for Helixar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helixar::LabEntry</name>
    <message>
        <source>Lab…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helixar::LabWindow</name>
    <message>
        <source>“%1” is not a whole number of volts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 V lies outside %2 to %3 V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voltage stays %1 V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proton (the window&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 V a %2 would start outside the dees at the weakest field; at most %3 V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 V the run would take more steps than a run may.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This apparatus cannot be flown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helixar lab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Particle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dee voltage U:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dee voltage U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear earlier runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export figure…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy after each gap passage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of each half-turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap passages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last half-turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclotron frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m/s (%2 c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>–</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>– (ideal %1 ns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ns (ideal %2 ns)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice waits until the run has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG figure (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the passage table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.

%2</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>Step to the next gap crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stepping to the next gap crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1 microseconds of flight a second</source>
        <translation>%1 Mikrosekunden Flug pro Sekunde</translation>
    </message>
    <message>
        <source>1 microsecond of flight a second</source>
        <translation>1 Mikrosekunde Flug pro Sekunde</translation>
    </message>
</context>
<context>
    <name>helixar::PictureCommands</name>
    <message>
        <source>Save picture as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Helixar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helixar::SaveAs</name>
    <message>
        <source>Proton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proton (CODATA 2018)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha particle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 gap passage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gap passages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run on this picture yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, final speed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in progress: %1 so far, speed %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a caption with the apparatus and the run&apos;s result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
