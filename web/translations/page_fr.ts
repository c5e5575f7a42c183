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
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>Les boutons sous l'image choisissent la vitesse, mettent la simulation en pause et la font avancer jusqu&apos;à la prochaine traversée ; ils ouvrent aussi cette aide et choisissent la langue.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>Une pause fige le proton et son image. Pendant une simulation, la touche flèche droite, lorsque l&apos;image a le focus, fait avancer le proton jusqu&apos;à sa prochaine traversée de l&apos;intervalle et l&apos;y arrête. Le coin supérieur gauche de l&apos;image signale la pause et toute vitesse ralentie.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
