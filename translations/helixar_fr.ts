<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>ACCÉLÉRATION D&apos;UN PROTON</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>ACCÉLÉRATION D&apos;UN DEUTÉRON</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>ACCÉLÉRATION D&apos;UNE PARTICULE ALPHA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DEES) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Rayon : %1 cm</translation>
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
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAUVER</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T, de %2 à %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Image de l&apos;accélérateur</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Les deux dees vus de dessus, les flèches du champ dans l&apos;intervalle et la trajectoire du proton. Le bouton droit, la touche Menu ou Maj+F10 ouvre un menu des vitesses de déroulement et de la pause ; les touches 1 à 4 choisissent la vitesse et P met en pause, depuis n&apos;importe quelle commande</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>Efface l&apos;image, redessine l&apos;appareil et réactive %1</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Lâche le proton et le suit jusqu&apos;à ce qu&apos;il quitte l&apos;image</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Arrête la simulation</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Enregistre l&apos;image dans %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Champ magnétique B en teslas</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Vitesse du proton</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Le dossier %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1.

%2</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs de vol par seconde</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
</TS>
