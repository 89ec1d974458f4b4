&Actualizar

&Actualizar

&Importar archivo…

&Calcular

&Enviar

E&ditar

&Deshacer
Deshace el último paso en las apuestas
&Rehacer
Rehace el último paso deshecho en las apuestas
Sprache/Language/Langue

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

A&yuda

Mostrar documentación

&Cerrar

Apuesta

Sorteos de sábado
Usar los datos de los sorteos del sábado
Sorteos de miércoles
Usar los datos de los sorteos del miércoles
<
Mostrar el sorteo anterior
Mié 22.07.26    3  5  10  14  25  49    S:3

>
Mostrar el sorteo siguiente
Suma: 106
Suma de los seis números del sorteo
¿Número de boleto?

Actualizar
Los datos de los sorteos provienen de www.quintora.de
www.quintora.de
Visite nuestro sitio web
Brennwalds Quintora
Visite nuestro sitio web
N.º de la suerte
Número de la suerte - Aquí puede echarle una mano al azar y generar una apuesta realmente suya
N.º de apuestas:

&Calcular
Calcular apuestas - Se calcula el número de apuestas indicado con los parámetros establecidos
Ap. 1
Apuesta 1 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 1 con el formulario de apuestas o generarla al azar
Ap. 2
Apuesta 2 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 2 con el formulario de apuestas o generarla al azar
Ap. 3
Apuesta 3 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 3 con el formulario de apuestas o generarla al azar
Ap. 4
Apuesta 4 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 4 con el formulario de apuestas o generarla al azar
Ap. 5
Apuesta 5 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 5 con el formulario de apuestas o generarla al azar
Ap. 6
Apuesta 6 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 6 con el formulario de apuestas o generarla al azar
Ap. 7
Apuesta 7 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 7 con el formulario de apuestas o generarla al azar
Ap. 8
Apuesta 8 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 8 con el formulario de apuestas o generarla al azar
Ap. 9
Apuesta 9 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 9 con el formulario de apuestas o generarla al azar
Ap. 10
Apuesta 10 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 10 con el formulario de apuestas o generarla al azar
Ap. 11
Apuesta 11 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 11 con el formulario de apuestas o generarla al azar
Ap. 12
Apuesta 12 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 12 con el formulario de apuestas o generarla al azar
Ap. 13
Apuesta 13 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 13 con el formulario de apuestas o generarla al azar
Ap. 14
Apuesta 14 - Si «Ap.» aparece en rojo, esta línea no se vuelve a calcular.
…
Haga clic aquí para modificar la apuesta 14 con el formulario de apuestas o generarla al azar
Borrar
Borrar todas las apuestas
&Enviar apuesta
Aquí puede enviar la apuesta en línea
Buscar en la BD
Aquí puede buscar si esta apuesta ya ha salido alguna vez en un sorteo
Guardar
Guardar las apuestas
Cargar
Cargar las apuestas desde un archivo
Apuestas
Mostrar las apuestas como texto para imprimirlas
Distribución

Cálculo

Estadística

Preferir números para las apuestas según la estadística

Para calcular las apuestas se usa en cada caso el primer x% (p. ej., hasta el 30% del máximo).

Preferir los números que han salido con más frecuencia
Preferir el primer X% de los números más sorteados
Al primer X por ciento se le asigna una probabilidad mayor
Al primer X por ciento se le asigna una probabilidad mayor
%

▮
Distribución de los números sorteados
Preferir los números que han salido con menos frecuencia
Preferir el primer X% de los números menos sorteados
Al primer X por ciento se le asigna una probabilidad mayor
Al primer X por ciento se le asigna una probabilidad mayor
%

Números que llevan más tiempo sin salir
Preferir el primer X% de los números más atrasados
Al primer X por ciento se le asigna una probabilidad mayor
Al primer X por ciento se le asigna una probabilidad mayor
%

▮
¿Qué número está atrasado?
Preferir números que forman parejas a menudo

más raras

▮
Formación de parejas
Preferir números que forman tríos a menudo

más raros

▮
Formación de tríos
Preferir números que forman cuartetos a menudo

más raros

▮
Formación de cuartetos
Preferir números vecinos a los del último sorteo

Evitar los números 1-12 (meses, muy jugados por quienes apuestan fechas) 

Reducir el peso de los números 1-31 (fechas)  -  aparecen menos en la apuesta

Optimizar boleto

Incluir la Zusatzzahl en el cálculo de aciertos 

Optimización de las apuestas entre sí dentro del boleto 

Máximo de coincidencias con las demás apuestas

Mínimo de coincidencias con las demás apuestas

Aplicar mín./máx. a la relación de cada apuesta con cada una de las demás

Optimización de cada apuesta frente a los sorteos anteriores

Ningún sorteo de la base de datos con 
La apuesta no coincide con ningún sorteo de la base de datos con X aciertos - a partir de la fecha elegida en la vista del gráfico
Ponga el valor en 5 o 6 si utiliza la base de datos completa
Ponga el valor en 5 o 6 si utiliza la base de datos completa
aciertos

Apuesta sin 
La apuesta no obtiene X aciertos en los últimos Y sorteos - comprobado con la base de datos a partir de la fecha de la vista del gráfico
Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos

Aquí puede excluir además, p. ej. a partir de 3 o 4 aciertos, los últimos sorteos
Aquí puede excluir además, p. ej. a partir de 3 o 4 aciertos, los últimos sorteos
sorteos

Apuesta sin
La apuesta no obtiene X aciertos en los últimos Y sorteos - comprobado con la base de datos a partir de la fecha de la vista del gráfico
Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos

Aquí puede excluir además, p. ej. a partir de 3 o 4 aciertos, los últimos sorteos
Aquí puede excluir además, p. ej. a partir de 3 o 4 aciertos, los últimos sorteos
sorteos

Máximo de números permitidos del último sorteo 
Coincidencia con los números de sorteos anteriores
Máximo de números permitidos del penúltimo sorteo 
Coincidencia con los números de sorteos anteriores
Máximo de números permitidos del antepenúltimo sorteo 
Coincidencia con los números de sorteos anteriores
Matemática

Estas condiciones se tienen en cuenta en cada apuesta

Permitir sumas de

▮
Distribución de la suma
La distribución de sumas de los sorteos anteriores se ve en el gráfico, en «Σ»  

Mínimo de números primos en cada apuesta

▮
Gráfico de números primos por apuesta
Mínimo de números pares en cada apuesta

▮
Gráfico de números pares por apuesta
Mínimo de números impares en cada apuesta

▮
Gráfico de números impares por apuesta
Forzar una pareja en cada apuesta

▮
Formación de parejas
Las parejas suelen salir solas, pero aquí también puede forzarlas.

Parejas, 

Sin tríos, cuartetos... consecutivos

▮
Formación de tríos
▮
Formación de cuartetos
Los tríos, cuartetos... (3-4-5 o 28-29-30-31) salen con poca frecuencia; aquí puede evitarlos del todo

Tríos, 

Cuartetos

Si quiere optar a premios más altos, elija sumas mayores de 130 (menos jugadores de fechas).

a

en la apuesta

Superzahl

Opción Superzahl

Superzahl rara

Superzahl atrasada

No usar la Superzahl de los últimos sorteos
Con «al azar» y «menos sorteada» no se usa ninguna Superzahl de los últimos x sorteos
Con «al azar» y «menos sorteada» no se usa ninguna Superzahl de los últimos x sorteos
Con «al azar» y «menos sorteada» no se usa ninguna Superzahl de los últimos x sorteos
Opción Super6 y Spiel77

General

Opciones generales de cálculo

¡Usar solo números preferidos en la apuesta!

Mostrar / editar la lista para generar las combinaciones

Máx. de iteraciones

mil

Puede intentar aumentar las iteraciones si con su configuración no se han podido calcular todas las apuestas. 

Gráfico

Iniciar
Evolución del gráfico a lo largo del tiempo
Parar
Evolución del gráfico a lo largo del tiempo
Núm.
Números - Distribución de los números sorteados
Atrasados

Σ
Suma
x2
Parejas
x3
Tríos
x4
Cuartetos
Superzahl

Super atr.
Super atrasada - Cuánto tiempo lleva atrasada cada Superzahl
Sin datos en el período

Pasos de evolución:

Período: 09.10.1955 a 22.07.2026
La fecha final hasta la que el gráfico cuenta los sorteos
Base de datos

Fecha final:

Verificar
Evaluación de la apuesta para el sorteo de la fecha elegida
Mié 22.07.26    3  5  10  14  25  49    S:3

Atrasados
Genera el gráfico de los números atrasados
Primos por apuesta

Impares por apuesta

Pares por apuesta

Buscar parejas
Genera el gráfico de la formación de parejas de números
Buscar tríos
Genera el gráfico de la formación de tríos de números
Buscar cuartetos
Genera el gráfico de la formación de cuartetos de números
Superzahl atrasada

Actualizar &base de datos
Los datos de los sorteos provienen de www.quintora.de
Parar
Detiene la lectura
Introducir
Introducción manual de los datos de los sorteos.
Borrar
Borrar el sorteo mostrado actualmente
Importar archivo…
Tomar los sorteos de un fichero del archivo público (JSON, JSON tidy, CSV)
Análisis histórico de los parámetros a partir de la fecha elegida arriba
Cálculo y resultados a partir de la fecha elegida arriba
Recalcular solo si se obtuvieron 3 aciertos

Análisis histórico a partir de la fecha elegida arriba
Cálculo y resultados a partir de la fecha elegida arriba
Super6

<
Mostrar el sorteo anterior
Mié 22.07.26   0 0 0 0 0 0 

>
Mostrar el sorteo siguiente


1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Sin datos en el período

Spiel 77

<
Mostrar el sorteo anterior
Mié 22.07.26   0 0 0 0 0 0 0 

>
Mostrar el sorteo siguiente


1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

Sin datos en el período

Opciones de Internet

Servidor proxy:

Puerto:

Enlaces:

https://www.lotto.de

https://www.lottobay.de

https://www.westlotto.de

https://www.lotto-bayern.de

https://www.lotto-bw.de

https://www.lotto-niedersachsen.de

https://www.lotto-hessen.de

https://www.quintora.de

Tasa de gestión de su lotería estatal:

Por un sorteo:

Por un sorteo de sáb. y mié.:

Solo juego los sábados (sábado preseleccionado al enviar)

Activar la página de enlaces

Serv. producto:
Servidor de productos
El servidor que proporciona el enlace para enviar la apuesta al portal
El servidor que proporciona el enlace para enviar la apuesta al portal
Serv. actualiz.:
Servidor de actualizaciones
Fuente de sorteos para «Actualizar»:

Dirección del archivo:

Los sorteos del archivo público LottoNumberArchive (JSON, JSON tidy o CSV)
Los sorteos del archivo público LottoNumberArchive (JSON, JSON tidy o CSV)
Sábado

Miércoles

Spiel 77

Super 6

Glücksspirale

Extra

N.º boleto:
Número de boleto
Nuevo número
Generar un nuevo número de boleto que nunca haya salido
Buscar número
Buscar si este número de boleto ya ha salido
Precio:

Con «Online» se crea un script que envía su apuesta a un portal Ruzoz. Relájese y deje que Klickwerk rellene el boleto.

Lottohelden

Klickwerk

Cancelar

Enviar el boleto a...

Elección de la lotería estatal 

Arriba:

Izq.
Izquierda
Fuente

Mostrar el boleto de prueba
Mostrar también el boleto para la prueba
ajustar

Las posiciones se aplican a la impresión del boleto.

Z:

S:

Spiel 77:

Super 6:

Cancelar

Aceptar

Guardar
Guardar la lista
Cargar
Cargar la lista
Aceptar

&Calcular

Cancelar

Al &azar

Alto de casilla:

Ancho de casilla:

Corrección izquierda:

Corrección 2.ª fila:

Spiel 77  Sí:  Arriba:

Spiel 77  Sí:  Izquierda:

Spiel 77  No:  Arriba:

Spiel 77  No:  Izquierda:

Super 6 Sí:  Arriba:

Super 6 Sí:  Izquierda:

Super 6  No:  Izquierda:

Super 6  No:  Arriba:

Miércoles:  Arriba:

Imagen del boleto (jpg)

Miércoles:  Izquierda:

Glücksspirale Sí:  Arriba:

Sábado:  Arriba:

Glücksspirale Sí:  Izquierda:

Sábado:  Izquierda:

Glücksspirale No:  Izquierda:

Sáb/Mié:  Arriba:

Glücksspirale No:  Arriba:

Sáb/Mié:  Izquierda:

Estructura básica 6x2 o 1x12

Aceptar

Cancelar

Archivo Brennwalds Click-Script

…
Buscar plantilla
Parámetros 

ZAHL1

ZAHL2

TEXT1

TEXT2

Aceptar

Cancelar

