// The two strips of pictures that an image set replaces: the face popping up and the pie.
#pragma once

enum class Strip { PopUp, Pie };
