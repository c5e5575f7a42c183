<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Télécharge l'image sous le nom Helixar.jpeg, une image bitmap Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Arrête les simulations et désactive toutes les commandes ; rechargez la page pour recommencer.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>Une pause fige le proton et son image. Pendant une simulation, la touche flèche droite, lorsque l&apos;image a le focus, fait avancer le proton jusqu&apos;à sa prochaine traversée de l&apos;intervalle et l&apos;y arrête. Le coin supérieur gauche de l&apos;image signale la pause et toute vitesse ralentie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>Avec légende</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>Sous l&apos;image</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>Choisit la vitesse de la simulation, comme les touches 1 à 4.</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>Met la simulation en pause, comme la touche P ; pressé de nouveau, la simulation reprend.</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>Pendant la pause, fait avancer le proton jusqu&apos;à sa prochaine traversée de la fente et l&apos;y arrête.</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>Ouvre le laboratoire, comme la touche L : la particule et la tension accélératrice (entre les simulations), les valeurs de la simulation au fil de leur croissance, et ses traversées sous forme de tableau à télécharger.</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>Télécharge l&apos;image en PNG, nommée d&apos;après la particule et le champ, par exemple helixar-0.15T.png, puis helixar-0.15T-2.png pour la suivante du même nom. Cochée, « %1 » ajoute sous l&apos;image une bande avec l&apos;appareil et le résultat de la simulation.</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>Ouvre cette aide et « À propos de Helixar », comme la touche F1.</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>Choisit la langue de la page, qu&apos;elle garde ensuite ; au départ, elle suit les langues du navigateur.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Maj+S</translation>
    </message>
</context>
</TS>
