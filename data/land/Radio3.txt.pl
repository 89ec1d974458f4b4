ile razy
zaległe
