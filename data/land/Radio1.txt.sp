Elegir simplemente al azar
Usar la Superzahl menos sorteada
Usar la Superzahl que lleva más tiempo sin salir
