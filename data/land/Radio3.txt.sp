Veces
Atrasados
