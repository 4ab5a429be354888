"""What the voices, the music and the effects all hand to the maker."""

import hashlib
import inspect
from dataclasses import dataclass
from pathlib import Path
from typing import Any, Callable

import audio


@dataclass(frozen=True)
class Clip:
    name: str  # its path under Sounds/, without the extension
    source: Any  # plain data: all that `render` needs
    render: Callable  # from the source to the mastered signal
    kilobits: int
    volume: float  # at which the game plays it
    loop: bool = False

    @property
    def path(self):
        return audio.SOUNDS / f"{self.name}.opus"

    def fingerprint(self):
        """Changes when the source does, or any of the code that renders it."""
        digest = hashlib.sha256(repr(self.source).encode())
        for file in sorted(_code_files(inspect.getmodule(self.render))):
            digest.update(file.read_bytes())
        return digest.hexdigest()[:16]

    def make(self):
        try:
            audio.write_opus(self.path, self.render(self.source), self.kilobits)
        except Exception as error:
            raise RuntimeError(f"{self.name}: {error!r}") from error


def _code_files(module):
    """The module's file and those of the neighbours that it imports, however indirectly."""
    file = Path(getattr(module, "__file__", None) or "/")
    if file.parent != Path(__file__).parent:
        return set()
    imported = [value for value in vars(module).values() if inspect.ismodule(value)]
    return {file}.union(*map(_code_files, imported))
