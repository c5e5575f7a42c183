<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Baixa a imagem como Helixar.jpeg, um bitmap do Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Encerra as simulações e desativa todos os controles; recarregue a página para começar de novo.</translation>
    </message>
    <message>
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>Os botões abaixo da imagem escolhem a velocidade, pausam a simulação e a fazem avançar até a próxima travessia da fenda; também abrem esta ajuda e escolhem o idioma.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
