<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es_ES">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Utzi</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Mo&amp;ztu</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Itsatsi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hautatu dena</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Korritu hona</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Ezkerreko ertza</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Goia</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Eskuineko ertza</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Behea</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Orria ezkerrera</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Orria gora</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Orria eskuinera</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Orria behera</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Korritu ezkerrera</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Korritu gora</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Korritu eskuinera</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Korritu behera</translation>
    </message>
</context>
<context>
    <name>pizarrin::Form1Controls</name>
    <message>
        <source>BIEN</source>
        <translation>ONDO</translation>
    </message>
    <message>
        <source>MAL</source>
        <translation>OKER</translation>
    </message>
    <message>
        <source>Nombre      Nota Dif. Tiempo</source>
        <extracomment>Columns in a fixed-pitch face, over each line&apos;s name (characters 1 to 12), grade (14 and 15), digit counts (18 to 20) and seconds (from 23 on): the name&apos;s word within 1 to 12, a word of 4 in 13 to 16, a word of 4 in 18 to 21, and the time&apos;s word, of any length, from 23.</extracomment>
        <translation>Izena       Nota Zail Denbora</translation>
    </message>
    <message>
        <source>Realizar la multiplicación igual que lo haríamos en un cuaderno. Elegir los dígitos que queramos que tengan los factores desde las barras de la izquierda. Para empezar pulsar sobre (Empezar). Cuando multipliquemos el cero poner cero o dejar vacío, continuar normalmente. Para terminar pulsar (Terminar).</source>
        <extracomment>One line, which the label wraps. The captions in brackets are the buttons&apos;.</extracomment>
        <translation>Egin biderketa koaderno batean egingo genukeen bezala. Aukeratu ezkerreko barretan biderkagaiek zenbat zifra izatea nahi dugun. Hasteko, sakatu (Hasi). Zeroz biderkatzean, jarri zero edo utzi hutsik, eta jarraitu ohi bezala. Amaitzeko, sakatu (Amaitu).</translation>
    </message>
    <message>
        <source>Entra tu número y nombre</source>
        <translation>Idatzi zure zenbakia eta izena</translation>
    </message>
    <message>
        <source>ATENCIÓN</source>
        <translation>ADI</translation>
    </message>
    <message>
        <source>Clave:</source>
        <translation>Gakoa:</translation>
    </message>
    <message>
        <source>Realiza la multiplicación</source>
        <translation>Egin biderketa</translation>
    </message>
    <message>
        <source>unidades</source>
        <translation>unitateak</translation>
    </message>
    <message>
        <source>decenas</source>
        <translation>hamarrekoak</translation>
    </message>
    <message>
        <source>centenas</source>
        <translation>ehunekoak</translation>
    </message>
    <message>
        <source>unidades de millar</source>
        <translation>milakoak</translation>
    </message>
    <message>
        <source>decenas de millar</source>
        <translation>hamar milakoak</translation>
    </message>
    <message>
        <source>centenas de millar</source>
        <translation>ehun milakoak</translation>
    </message>
    <message>
        <source>unidades de millón</source>
        <translation>milioikoak</translation>
    </message>
    <message>
        <source>decenas de millón</source>
        <translation>hamar milioikoak</translation>
    </message>
    <message>
        <source>centenas de millón</source>
        <translation>ehun milioikoak</translation>
    </message>
    <message>
        <source>unidades de millar de millón</source>
        <translation>mila milioikoak</translation>
    </message>
    <message>
        <source>decenas de millar de millón</source>
        <translation>hamar mila milioikoak</translation>
    </message>
    <message>
        <source>centenas de millar de millón</source>
        <translation>ehun mila milioikoak</translation>
    </message>
    <message>
        <source>unidades de billón</source>
        <translation>bilioikoak</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Ikaslea</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marka</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>%1. errenkada</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Biderkadura</translation>
    </message>
    <message>
        <source>Primer factor</source>
        <translation>Lehen biderkagaia</translation>
    </message>
    <message>
        <source>Segundo factor</source>
        <translation>Bigarren biderkagaia</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>Bider</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Zuzenketa</translation>
    </message>
    <message>
        <source>Cifras del primer factor</source>
        <translation>Lehen biderkagaiaren zifrak</translation>
    </message>
    <message>
        <source>Cifras del segundo factor</source>
        <translation>Bigarren biderkagaiaren zifrak</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Emaitzak</translation>
    </message>
    <message>
        <source>Muestra u oculta la ayuda</source>
        <translation>Laguntza erakusten edo ezkutatzen du</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Hasi</translation>
    </message>
    <message>
        <source>Empieza un ejercicio nuevo</source>
        <translation>Ariketa berri bat hasten du</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Amaitu</translation>
    </message>
    <message>
        <source>Corrige el ejercicio</source>
        <translation>Ariketa zuzentzen du</translation>
    </message>
</context>
<context>
    <name>pizarrin::Picture</name>
    <message>
        <source>bien</source>
        <translation>ondo</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>gaizki</translation>
    </message>
</context>
</TS>
