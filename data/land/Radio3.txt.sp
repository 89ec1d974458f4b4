Frecuencia
Atrasados
