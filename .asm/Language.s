	.file	"Language.cpp"
	.text
	.section	.text.unlikely,"ax",@progbits
.LCOLDB0:
	.text
.LHOTB0:
	.p2align 4
	.globl	_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.type	_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, @function
_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE:
.LFB1158:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA1158
	leaq	16(%rdi), %rax
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movq	%rsi, %r13
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	movq	%rdi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	leaq	_ZZ18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE5codes(%rip), %rbx
	movq	%rax, (%rdi)
	movl	$28261, %eax
	leaq	56(%rbx), %r14
	movw	%ax, 16(%rdi)
	movq	$2, 8(%rdi)
	movb	$0, 18(%rdi)
	jmp	.L3
	.p2align 4,,10
	.p2align 3
.L13:
	addq	$8, %rbx
	cmpq	%r14, %rbx
	je	.L12
.L3:
	movq	(%rbx), %rbp
	movq	%r13, %rdi
	movq	%rbp, %rsi
	call	_ZNKSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE7compareEPKc@PLT
	testl	%eax, %eax
	jne	.L13
	movq	%rbp, %rdi
	call	strlen@PLT
	movq	8(%r12), %rdx
	movq	%rbp, %rcx
	xorl	%esi, %esi
	movq	%rax, %r8
	movq	%r12, %rdi
.LEHB0:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_replaceEmmPKcm@PLT
.LEHE0:
	addq	$8, %rbx
	cmpq	%r14, %rbx
	jne	.L3
.L12:
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	movq	%r12, %rax
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
.L7:
	.cfi_restore_state
	movq	%rax, %rbx
	jmp	.L6
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA1158:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE1158-.LLSDACSB1158
.LLSDACSB1158:
	.uleb128 .LEHB0-.LFB1158
	.uleb128 .LEHE0-.LEHB0
	.uleb128 .L7-.LFB1158
	.uleb128 0
.LLSDACSE1158:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC1158
	.type	_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold, @function
_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold:
.LFSB1158:
.L6:
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	movq	%r12, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB1:
	call	_Unwind_Resume@PLT
.LEHE1:
	.cfi_endproc
.LFE1158:
	.section	.gcc_except_table
.LLSDAC1158:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC1158-.LLSDACSBC1158
.LLSDACSBC1158:
	.uleb128 .LEHB1-.LCOLDB0
	.uleb128 .LEHE1-.LEHB1
	.uleb128 0
	.uleb128 0
.LLSDACSEC1158:
	.section	.text.unlikely
	.text
	.size	_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE, .-_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE
	.section	.text.unlikely
	.size	_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold, .-_Z18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE.cold
.LCOLDE0:
	.text
.LHOTE0:
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC1:
	.string	"es"
.LC2:
	.string	"fr"
.LC3:
	.string	"it"
.LC4:
	.string	"de"
.LC5:
	.string	"ko"
.LC6:
	.string	"ja"
.LC7:
	.string	"zh"
	.section	.data.rel.ro.local,"aw"
	.align 32
	.type	_ZZ18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE5codes, @object
	.size	_ZZ18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE5codes, 56
_ZZ18chooseLanguageCodeRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEE5codes:
	.quad	.LC1
	.quad	.LC2
	.quad	.LC3
	.quad	.LC4
	.quad	.LC5
	.quad	.LC6
	.quad	.LC7
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
